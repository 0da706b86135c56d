#include "scenes/title/services/LocalGameDataProxy.h"

#include "Logger.h"
#include "platform/loader/Loader.h"
#include "platform/time/TimerScheduler.h"

namespace scenes::title::services {

void LocalGameDataProxy::login() {
    _wait = inject<platform::TimerScheduler>().after(WAIT_MS, [this] { read(); });
}

void LocalGameDataProxy::read() {
    // The answer comes through the loader's queue; a proxy gone by then hears nothing of it.
    std::weak_ptr<void> alive = _alive;
    inject<platform::Loader>().readText(
        PATH,
        [this, alive](std::string text) {
            if (!alive.expired()) parseData(text);
        },
        [this, alive](const std::string& message) {
            if (alive.expired()) return;
            // A damaged installation: let the player try again rather than leave the indicator up.
            Logger::error("embedded master data not readable - " + message);
            outputError();
        });
}

}  // namespace scenes::title::services
