#include "common/indicator/views/IndicatorMediator.h"

#include "platform/time/TimerScheduler.h"

namespace common::indicator::views {

void IndicatorMediator::onRegister() {
    _spin = inject<platform::TimerScheduler>().every(STEP_MS, [this] { view().update(); });
}

void IndicatorMediator::onRemove() {
    // The view is kept for the next showing.
    _spin.cancel();
}

}  // namespace common::indicator::views
