#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/BrowserLauncher.h"
#include "platform/app/InputScript.h"
#include "platform/app/KeyEvent.h"
#include "platform/app/MainThreadQueue.h"
#include "platform/app/Options.h"
#include "platform/display/ListenerList.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Viewport.h"
#include "platform/time/Clock.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

class Painter;
class SdlRenderer;
class StatsDisplay;

// The running program: the window (or, headless, an off-screen surface), the game stage in design
// pixels and the native overlay layer in device pixels above it, the clock, the main-thread queue and
// the frame loop. The game tick is fixed at 60 per second whatever the display does; a slow frame
// runs a few catch-up ticks at most. Headless, every frame advances the clock by exactly 1/60 s.
class Application {
  public:
    using FrameHook = std::function<void(double elapsedSeconds, bool renderingOn)>;
    using DisplayStarted = std::function<void()>;
    using DisplayFailed = std::function<void(const std::string& reason)>;

    static constexpr double FRAME_RATE = 60;
    static constexpr double BACKGROUND_FRAME_RATE = 0.1;
    static constexpr int MAX_CATCH_UP_TICKS = 4;

    explicit Application(Options options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // The application while one exists, else null.
    static Application* instance();

    // Opens the window or headless surface; false (logged) when that is impossible. run() opens too.
    bool open();
    // Runs frames until exit; returns the exit status.
    int run();
    // Runs exactly one frame (tests drive headless applications with it).
    void step();
    // What closing the window does: the deactivation notice (if active), then exit with status 0.
    void close();
    void exit(int status);
    bool exitRequested() const { return _exitRequested; }
    int exitStatus() const { return _exitStatus; }

    const Options& options() const { return _options; }
    bool isHeadless() const { return _options.headless; }
    Stage& stage() { return *_stage; }
    // The native layer in device pixels, above the game layer; touches reach it first.
    Stage& overlay() { return *_overlay; }
    Clock& clock() { return *_clock; }
    // The clock of a headless run, else null.
    ManualClock* manualClock() { return _manualClock; }
    MainThreadQueue& mainThreadQueue() { return _queue; }
    std::int64_t frameCount() const { return _frame; }

    // Starts the game display layer; the outcome is reported on a later frame, on this thread.
    void startDisplayLayer(DisplayStarted onStarted, DisplayFailed onFailed);
    // Drops the display layer (after a failed start); the stage is no longer drawn.
    void stopDisplayLayer();
    bool isDisplayLayerStarted() const { return _displayStarted; }
    // Makes the next `count` display starts fail, as a device without a usable GPU would.
    void failNextDisplayStarts(int count) { _failDisplayStarts = count; }

    // Run every frame, before the stage's frame notice and the drawing, rendering on or not.
    ListenerId addFrameHook(FrameHook hook) { return _frameHooks.add(std::move(hook)); }
    void removeFrameHook(ListenerId id) { _frameHooks.remove(id); }
    // While rendering is stopped nothing is drawn and the stage sends no frame notice.
    void setRendering(bool on) { _rendering = on; }
    bool isRendering() const { return _rendering; }
    void setFrameRate(double framesPerSecond);
    double frameRate() const { return _frameRate; }
    // A native view (the stand-in advert video) covers the screen: the native layer goes on being drawn
    // at the full frame rate, and timers keep their time, even while the game layer is stopped.
    void setNativeViewShown(bool shown) { _nativeViewShown = shown; }
    bool nativeViewShown() const { return _nativeViewShown; }

    // Notices of coming to the foreground and going to the background, sent only on a real change.
    ListenerId addActivateListener(std::function<void()> listener) {
        return _activate.add(std::move(listener));
    }
    ListenerId addDeactivateListener(std::function<void()> listener) {
        return _deactivate.add(std::move(listener));
    }
    void removeActivateListener(ListenerId id) { _activate.remove(id); }
    void removeDeactivateListener(ListenerId id) { _deactivate.remove(id); }
    void setActive(bool active);
    bool isActive() const { return _active; }
    // Keeps the screen from dimming or locking while the game runs.
    void setKeepAwake(bool keepAwake);
    bool keepAwake() const { return _keepAwake; }

    // Key presses; a listener may prevent the default action (the back key leaves the application).
    ListenerId addKeyListener(std::function<void(KeyEvent&)> listener) {
        return _keys.add(std::move(listener));
    }
    void removeKeyListener(ListenerId id) { _keys.remove(id); }

    // Feeds input as a person would: a touch in design pixels, a key press.
    void injectTouch(TouchPhase phase, Point designPoint);
    void injectDeviceTouch(TouchPhase phase, Point devicePoint);
    void injectKey(int keyCode);

    // Opens an http or https page in the system browser (headless: only logs it); empty links are logged.
    bool openUrl(const std::string& url) { return _browser.open(url); }
    const BrowserLauncher& browser() const { return _browser; }
    BrowserLauncher& browser() { return _browser; }
    // A native message box (headless: the log only).
    void showMessageBox(const std::string& title, const std::string& message);

    std::string osName() const;
    std::string manufacturer() const;
    std::string applicationId() const;
    const std::string& versionLabel() const { return _versionLabel; }
    void setVersionLabel(std::string label) { _versionLabel = std::move(label); }
    // The device's full-screen size in pixels.
    int screenWidth() const { return _viewport.deviceWidth; }
    int screenHeight() const { return _viewport.deviceHeight; }
    const Viewport& viewport() const { return _viewport; }

    // The frame as it would be shown now, at the device size; without the overlay unless asked.
    Bitmap drawToBitmap(bool withOverlay = false) const;
    void setStatsVisible(bool visible);
    bool statsVisible() const { return _statsVisible; }
    // What the renderer's device does on a reset: textures are restored and uploaded again.
    void simulateDeviceReset();

  private:
    bool openWindow();
    void loop();
    void tick(double elapsedSeconds);
    void present();
    void handleEvent(const SDL_Event& event);
    bool ensureRenderer(std::string* error);
    void takeScreenshot();
    void updateStats(double now);

    Options _options;
    std::unique_ptr<Clock> _clock;
    ManualClock* _manualClock = nullptr;
    MainThreadQueue _queue;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<Stage> _overlay;
    TouchProcessor _gameTouches;
    TouchProcessor _overlayTouches;
    bool _touchOnOverlay = false;
    ListenerList<double, bool> _frameHooks;
    ListenerList<> _activate;
    ListenerList<> _deactivate;
    ListenerList<KeyEvent&> _keys;
    BrowserLauncher _browser;
    std::optional<InputScript> _input;
    Viewport _viewport;
    std::string _versionLabel = "1.0.0";

    SDL_Window* _window = nullptr;
    bool _sdlVideo = false;
    std::unique_ptr<SdlRenderer> _renderer;
    std::unique_ptr<Painter> _windowPainter;
    std::shared_ptr<StatsDisplay> _stats;
    bool _statsVisible = false;
    int _framesThisSecond = 0;
    int _lastFramesPerSecond = 0;
    double _statsSecondStart = 0;
    std::int64_t _clockMicros = 0;

    bool _opened = false;
    bool _exitRequested = false;
    bool _closing = false;
    int _exitStatus = 0;
    std::int64_t _frame = 0;
    double _frameRate = FRAME_RATE;
    bool _nativeViewShown = false;
    bool _rendering = true;
    bool _active = true;
    bool _keepAwake = false;
    bool _displayStarted = false;
    bool _displayStarting = false;
    int _failDisplayStarts = 0;
};

}  // namespace platform
