/*
 * Brings the game up on a platform application. The constructor prepares the shared helpers and
 * starts a timer, whose callback asks for the display layer. Success creates the view and maps the
 * services into its injector; failure stops the layer and starts the timer again, with no limit on
 * the attempts.
 */
#include "Main.h"

#include "Const.h"
#include "Logger.h"
#include "MainView.h"
#include "ScreenUtil.h"
#include "StartupNotices.h"
#include "Vars.h"
#include "core/texture/AssetLoader.h"
#include "framework/Injector.h"
#include "platform/app/Application.h"
#include "platform/loader/SystemLoader.h"

namespace {
Main* current = nullptr;
}  // namespace

Main::Main(platform::Application& application, const std::filesystem::path& assetRoot,
           const Settings& settings, StartupNotices& notices)
    : _application(application), _notices(notices), _services(application, assetRoot, settings) {
    current = this;
    _application.setFrameRate(Const::FPS);
    ScreenUtil::init(_application.screenWidth(), _application.screenHeight(), Const::PHONE_SCREEN_W,
                     Const::PHONE_SCREEN_H);
    Vars::choose();
    _application.setKeepAwake(true);
    // The back key does nothing, on every screen.
    _keyListener = _application.addKeyListener([](platform::KeyEvent& event) {
        if (event.keyCode() == platform::KeyEvent::BACK) event.preventDefault();
    });
    core::texture::AssetLoader::install(_services.loader());
    scheduleStart();
}

Main::~Main() {
    // The timer's callback captures this object, so it must not fire once the object is gone.
    _startTimer.cancel();
    _application.removeKeyListener(_keyListener);
    // Null when the display layer never came up.
    if (_view) {
        _view->shutdown();
        _view->removeFromParent();
    }
    // Withdraws the loader while _services, which provides it, still exists: members are destroyed
    // after this body.
    core::texture::AssetLoader::install(nullptr);
    // Leaves the pointer alone if a later Main has already replaced it.
    if (current == this) current = nullptr;
}

Main* Main::instance() {
    return current;
}

void Main::hideSplashScreen() {
    _notices.sendComplete();
}

void Main::scheduleStart() {
    _startTimer = _services.timers().after(START_DELAY_MS, [this] { startDisplayLayer(); });
}

void Main::startDisplayLayer() {
    // The outcome comes on a later frame; a Main gone by then hears nothing of it.
    std::weak_ptr<void> alive = _alive;
    _application.startDisplayLayer(
        [this, alive] {
            if (!alive.expired()) onRootCreated();
        },
        [this, alive](const std::string& reason) {
            if (!alive.expired()) onStartFailed(reason);
        });
}

void Main::onRootCreated() {
    _view = MainView::create(_application.stage(), [this](framework::Injector& injector) {
        _services.mapInto(injector);
        // This shared_ptr owns nothing, so releasing it never deletes the notices; they must
        // outlive the injector's use of them.
        injector.mapValue<StartupNotices>(
            std::shared_ptr<StartupNotices>(std::shared_ptr<void>(), &_notices));
    });
    _application.stage().addChild(_view);
    _view->startup();
}

void Main::onStartFailed(const std::string& reason) {
    ++_failedStarts;
    Logger::error("display layer failed to start - " + reason);
    _application.stopDisplayLayer();
    scheduleStart();
}
