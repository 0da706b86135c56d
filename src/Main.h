#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "PlatformServices.h"
#include "platform/display/ListenerList.h"
#include "platform/time/Timer.h"

namespace platform {
class Application;
}
class MainView;
class Settings;
class StartupNotices;

// The game's main object: sets up the screen metrics, the per-platform values and the runtime, and
// one second later starts the game's display layer with `MainView` as its root, again one second
// after every failed start, without a limit. The started view makes and starts the context.
class Main {
  public:
    static constexpr std::int64_t START_DELAY_MS = 1000;

    Main(platform::Application& application, const std::filesystem::path& assetRoot, const Settings& settings,
         StartupNotices& notices);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // The one Main while it exists, else null.
    static Main* instance();
    // Tells the start-up screen that the title is ready: it plays its logo sequence.
    void hideSplashScreen();

    PlatformServices& services() { return _services; }
    // The display layer's root once it has started, else null.
    MainView* view() const { return _view.get(); }
    int failedStarts() const { return _failedStarts; }

  private:
    void scheduleStart();
    void startDisplayLayer();
    void onRootCreated();
    void onStartFailed(const std::string& reason);

    platform::Application& _application;
    StartupNotices& _notices;
    PlatformServices _services;
    platform::Timer _startTimer;
    platform::ListenerId _keyListener;
    std::shared_ptr<MainView> _view;
    int _failedStarts = 0;
    std::shared_ptr<void> _alive = std::make_shared<int>(0);
};
