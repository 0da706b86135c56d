/*
 * Runs the program: opens a window or a headless surface, turns passing time into ticks and draws
 * after them. Touches from SDL and from an input script meet in injectDeviceTouch, which picks the
 * overlay or the game stage. Within a tick the clock moves first, then come scripted touches,
 * queued work, frame hooks and the stage's frame notice. Frames need a successful open(), which
 * run() and step() call themselves. Both close() and exit() end the loop through the same flag,
 * but only close() takes the screenshot and sends the deactivation notice.
 */
#include "platform/app/Application.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/app/WindowSize.h"
#include "platform/display/DeferredRelease.h"
#include "platform/log/Log.h"
#include "platform/render/FrameComposer.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/Painter.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/StatsDisplay.h"
#include "platform/render/Texture.h"

namespace platform {

namespace {
// Set by the constructor, so the newest application wins; the destructor clears it only if it
// still points to the one being destroyed.
Application* current = nullptr;

constexpr std::int64_t MICROS_PER_SECOND = 1'000'000;
constexpr int HEADLESS_WIDTH = Stage::DESIGN_WIDTH;
constexpr int HEADLESS_HEIGHT = Stage::DESIGN_HEIGHT;
constexpr const char* DEFAULT_APPLICATION_ID = "com.example.monsteridle";
constexpr const char* WINDOW_TITLE = "モルヴェ";

// Headless time moves only when tick() advances the manual clock, so a run does not depend on the
// speed of the machine.
std::unique_ptr<Clock> makeClock(const Options& options) {
    if (options.headless) return std::make_unique<ManualClock>();
    return std::make_unique<SystemClock>();
}

// Escape counts as the back key, so it closes the application unless a key listener prevents that.
int sdlKeyToCode(SDL_Keycode key) {
    return key == SDLK_ESCAPE || key == SDLK_AC_BACK ? KeyEvent::BACK : int(key);
}

// The window size that shows `device` pixels at most 90 % of the display, aspect ratio kept.
void fitWindow(int deviceWidth, int deviceHeight, int& width, int& height) {
    // If SDL cannot give the bounds, the device size stands in and the factor is 0.9. Example: a
    // 1080 x 1920 device on a usable area of 1920 x 1000 gives min(1, 1.6, 0.46875), so the window
    // is 506 x 900.
    SDL_Rect usable{0, 0, deviceWidth, deviceHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    double factor = std::min({1.0, 0.9 * usable.w / deviceWidth, 0.9 * usable.h / deviceHeight});
    width = std::max(1, int(deviceWidth * factor));
    height = std::max(1, int(deviceHeight * factor));
}
}  // namespace

// Members are initialised in the order the header declares them: _clock reads _options,
// _manualClock reads _clock, and the touch processors need their stages. Keep that order there.
Application::Application(Options options)
    : _options(std::move(options)),
      _clock(makeClock(_options)),
      _manualClock(dynamic_cast<ManualClock*>(_clock.get())),
      _stage(std::make_shared<Stage>()),
      _overlay(std::make_shared<Stage>()),
      _gameTouches(*_stage),
      _overlayTouches(*_overlay),
      _stats(std::make_shared<StatsDisplay>()) {
    current = this;
    _browser.setDryRun(_options.headless);
    _statsVisible = _options.stats;
    // These sizes hold until a window opens without a screen option and brings its own drawable
    // size. Whatever reads screenWidth() or screenHeight() once, as StandInVideoScreen does,
    // should be built after open().
    int width = HEADLESS_WIDTH, height = HEADLESS_HEIGHT;
    if (_options.screen) width = _options.screen->width, height = _options.screen->height;
    _viewport = Viewport::fit(width, height, Stage::DESIGN_WIDTH, Stage::DESIGN_HEIGHT);
    _overlay->resize(width, height);
}

Application::~Application() {
    // The layers are emptied while everything is still up, telling no observer (its owner may be gone).
    for (Stage* layer : {_stage.get(), _overlay.get()}) {
        layer->setStageObserver(nullptr);
        layer->removeChildren();
    }
    DeferredRelease::drain();
    // Objects kept elsewhere may still hold textures; their GPU copies then free nothing once the
    // renderer has gone.
    _windowPainter.reset();
    // The painter refers to the renderer and the renderer was created on the window, so they go in
    // the reverse order of their making.
    _renderer.reset();
    if (_window) SDL_DestroyWindow(_window);
    if (_sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    if (current == this) current = nullptr;
}

Application* Application::instance() {
    return current;
}

bool Application::open() {
    if (_opened) return true;
    // The script is loaded first, so a bad one fails the call before any window appears. _opened
    // stays false after a failure, and a later call tries again.
    if (_options.input) {
        std::string error;
        _input = InputScript::load(*_options.input, &error);
        if (!_input) {
            log(LogLevel::Error, "input script: " + error);
            return false;
        }
    }
    if (_options.headless) {
        // No sound device either: the audio layer opens SDL's silent driver.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    } else if (!openWindow()) {
        return false;
    }
    _opened = true;
    return true;
}

bool Application::openWindow() {
    // SDL would otherwise also send mouse events for each finger, and one touch would arrive
    // twice. handleEvent drops events marked that way as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        log(LogLevel::Fatal, std::string("cannot start the video system: ") + SDL_GetError());
        return false;
    }
    // Tells the destructor to shut these subsystems down, even when creating the window fails
    // further on.
    _sdlVideo = true;
    // On X11 a window drawn by the software renderer shows its pixels straight, not through OpenGL as
    // SDL would choose: where the software renderer is the one that works, that OpenGL is drawn in
    // software too and costs more than drawing the frame. The environment may still ask otherwise.
    const char* videoDriver = SDL_GetCurrentVideoDriver();
    if (videoDriver && std::string_view(videoDriver) == "x11")
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_Rect usable{0, 0, Stage::DESIGN_WIDTH, Stage::DESIGN_HEIGHT};
    SDL_GetDisplayUsableBounds(0, &usable);
    auto [width, height] = WindowSize::opening(usable.w, usable.h);
    // With a screen option only the window is fitted to the display; the viewport keeps the
    // requested device size from the constructor.
    if (_options.screen) fitWindow(_options.screen->width, _options.screen->height, width, height);
    _window = SDL_CreateWindow(WINDOW_TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        log(LogLevel::Fatal, std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    if (!_options.screen) {
        // The device size is the drawable size of the window as it opens (larger on high-DPI screens).
        int pixelsW = width, pixelsH = height;
        SDL_GetWindowSizeInPixels(_window, &pixelsW, &pixelsH);
        _viewport = Viewport::fit(pixelsW, pixelsH, Stage::DESIGN_WIDTH, Stage::DESIGN_HEIGHT);
        _overlay->resize(pixelsW, pixelsH);
    }
    // The native layer is drawn from the start; the game layer waits for startDisplayLayer.
    std::string error;
    // A failure here does not fail the opening: present() draws nothing without a renderer, and
    // startDisplayLayer tries again and reports the outcome to its caller.
    if (!ensureRenderer(&error)) log(LogLevel::Error, "renderer: " + error);
    return true;
}

// Can be called again at no cost: an existing renderer is kept, and a headless run succeeds
// without one. The software kind is tried only after the accelerated one fails.
bool Application::ensureRenderer(std::string* error) {
    if (_options.headless || _renderer) return true;
    for (SdlRenderer::Kind kind : {SdlRenderer::Kind::Accelerated, SdlRenderer::Kind::Software}) {
        _renderer = SdlRenderer::create(_window, kind, _viewport.deviceWidth, _viewport.deviceHeight, error);
        if (_renderer) {
            log(LogLevel::Info, "renderer: " + _renderer->name());
            return true;
        }
        log(LogLevel::Error, std::string("renderer failed: ") + (error ? *error : ""));
    }
    return false;
}

int Application::run() {
    if (!open()) return 1;
    // tick() checks the limit only after counting a frame, so a limit of 0 has to be handled
    // before the loop or one frame would run.
    if (_options.frames && *_options.frames == 0) close();
    loop();
    return _exitStatus;
}

void Application::loop() {
    if (_options.headless) {
        while (!_exitRequested) step();
        return;
    }
    const double frequency = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // Seconds that have passed but have not yet been spent on ticks.
    double pending = 0;
    while (!_exitRequested) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handleEvent(event);
        Uint64 now = SDL_GetPerformanceCounter();
        pending += double(now - last) / frequency;
        last = now;
        // Read on every pass, so a new rate takes effect at once. A game slowed to 0.1 frames per
        // second would tick every 10 s; while a native view is shown the full 60 apply instead.
        const double interval = 1.0 / (_nativeViewShown ? FRAME_RATE : _frameRate);
        if (pending < interval) {
            // Sleep until the next tick is due, waking early for input.
            int waitMs = std::max(1, int((interval - pending) * 1000));
            // The wait is at least 1 ms: 0.4 ms left would be cut to 0 and the loop would spin.
            if (SDL_WaitEventTimeout(&event, waitMs)) handleEvent(event);
            continue;
        }
        // At 60 per second, 0.04 s pending gives 2 ticks and carries about 0.007 s over; 0.12 s
        // would give 7, so 4 run and the rest is dropped.
        int ticks = int(pending / interval);
        if (ticks > MAX_CATCH_UP_TICKS) {
            ticks = MAX_CATCH_UP_TICKS;
            pending = 0;  // a long stall is not made up for
        } else {
            pending -= ticks * interval;
        }
        for (int i = 0; i < ticks && !_exitRequested; ++i) tick(interval);
        if (!_exitRequested) present();
        updateStats(double(SDL_GetPerformanceCounter()) / frequency);
    }
}

// Runs one tick however much time has passed, opening the application on first use; if that fails,
// no frame is counted.
void Application::step() {
    if (!_opened && !open()) return;
    if (_options.headless) {
        tick(1.0 / FRAME_RATE);
    } else {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handleEvent(event);
        tick(1.0 / _frameRate);
        present();
    }
}

void Application::tick(double elapsedSeconds) {
    ++_frame;
    if (_manualClock) {
        // Worked out from the frame number, so rounding never adds up: frames 1, 2 and 3 end at
        // 16666, 33333 and 50000 microseconds, and frame 60 at exactly 1000000.
        const std::int64_t target = _frame * MICROS_PER_SECOND / std::int64_t(FRAME_RATE);
        _manualClock->advanceMicros(target - _clockMicros);
        _clockMicros = target;
    }
    if (_input) _input->play(_frame, [this](const InputScript::Step& s) { injectTouch(s.phase, s.point); });
    _queue.drain();
    _frameHooks.call(elapsedSeconds, _rendering);
    // The flag is read again after the hooks, so a hook that stops rendering also holds back the
    // stage's notice in the same tick.
    if (_rendering && _displayStarted) _stage->dispatchFrame(elapsedSeconds);
    DeferredRelease::drain();
    // Comes last, so the screenshot close() may take shows the state after the whole final frame.
    if (_options.frames && _frame >= *_options.frames) close();
}

void Application::present() {
    if (!_renderer || !(_rendering || _nativeViewShown)) return;
    if (!_windowPainter) _windowPainter = std::make_unique<Painter>(*_renderer);
    if (_statsVisible) {
        _stats->update(_lastFramesPerSecond, int(_renderer->stats().drawCalls));
        // Keeps the statistics above anything added to the overlay since; they are added again
        // only when they are not already the last child.
        if (_overlay->getChildIndex(*_stats) != int(_overlay->numChildren()) - 1) _overlay->addChild(_stats);
    }
    // While the game layer is stopped under a native view, the stage is passed as null and the
    // overlay is drawn alone.
    FrameComposer::compose(*_windowPainter, _viewport, _displayStarted && _rendering ? _stage.get() : nullptr,
                           _overlay.get());
    ++_framesThisSecond;
}

void Application::updateStats(double now) {
    if (now - _statsSecondStart < 1) return;
    _lastFramesPerSecond = _framesThisSecond;
    _framesThisSecond = 0;
    _statsSecondStart = now;
}

void Application::setStatsVisible(bool visible) {
    _statsVisible = visible;
    if (visible) {
        _overlay->addChild(_stats);
    } else {
        _stats->removeFromParent();
    }
}

void Application::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            close();
            break;
        case SDL_WINDOWEVENT:
            // Only minimising counts as going to the background: SDL hides and shows the window again
            // when a renderer needs a window of another kind, which is no leaving at all.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                setActive(false);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                setActive(true);
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true);
            break;
        case SDL_RENDER_DEVICE_RESET:
            simulateDeviceReset();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            injectDeviceTouch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                              {float(event.button.x), float(event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button is held, since the touch it stands for
            // exists only between press and release.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) break;
            injectDeviceTouch(TouchPhase::Moved, {float(event.motion.x), float(event.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come normalised to the logical (device) size.
            const Point device{event.tfinger.x * float(_viewport.deviceWidth),
                               event.tfinger.y * float(_viewport.deviceHeight)};
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            injectDeviceTouch(phase, device);
            break;
        }
        case SDL_KEYDOWN:
            // Without this, holding F3 would flip the statistics on and off. F3 is used up here
            // and does not reach the key listeners.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_F3) {
                setStatsVisible(!_statsVisible);
                break;
            }
            injectKey(sdlKeyToCode(event.key.keysym.sym));
            break;
        default:
            break;
    }
}

// Goes through device pixels so that a scripted touch can hit the overlay too; for the game layer
// the point is turned back into design pixels.
void Application::injectTouch(TouchPhase phase, Point designPoint) {
    const Matrix toDevice = _viewport.designToDevice();
    injectDeviceTouch(phase, toDevice.transform(designPoint));
}

void Application::injectDeviceTouch(TouchPhase phase, Point devicePoint) {
    // The layer is chosen when the touch begins: the overlay when something of it is hit.
    if (phase == TouchPhase::Began) _touchOnOverlay = _overlay->hitTest(devicePoint) != _overlay.get();
    // Moves and the release follow the layer chosen at the beginning, even if overlay objects have
    // come or gone since. Before the display layer starts, touches meant for the game are dropped.
    if (_touchOnOverlay) {
        _overlayTouches.process(phase, devicePoint);
    } else if (_displayStarted) {
        _gameTouches.process(phase, _viewport.toDesign(devicePoint));
    }
}

void Application::injectKey(int keyCode) {
    KeyEvent event(keyCode);
    _keys.call(event);
    if (keyCode == KeyEvent::BACK && !event.isDefaultPrevented()) close();
}

void Application::close() {
    // Deactivation listeners run inside this method and may call it again; the guard prevents a
    // second screenshot.
    if (_closing) return;
    _closing = true;
    // Taken before the deactivation notice, so listeners cannot change the picture.
    if (_options.screenshot) takeScreenshot();
    setActive(false);
    _exitRequested = true;
}

void Application::exit(int status) {
    _exitStatus = status;
    _exitRequested = true;
}

void Application::takeScreenshot() {
    std::string error;
    if (drawToBitmap(true).writePng(*_options.screenshot, &error)) {
        log(LogLevel::Info, "screenshot written - " + *_options.screenshot);
    } else {
        log(LogLevel::Error, "screenshot failed - " + *_options.screenshot + ": " + error);
        _exitStatus = 1;
    }
}

void Application::startDisplayLayer(DisplayStarted onStarted, DisplayFailed onFailed) {
    // A call made while the layer is started or starting is dropped, and neither of its callbacks
    // runs.
    if (_displayStarted || _displayStarting) return;
    _displayStarting = true;
    _queue.post([this, onStarted = std::move(onStarted), onFailed = std::move(onFailed)] {
        // Cleared before the callbacks, so onFailed may call startDisplayLayer again to retry.
        _displayStarting = false;
        std::string error;
        if (_failDisplayStarts > 0) {
            --_failDisplayStarts;
            error = "no usable graphics device";
        } else if (ensureRenderer(&error)) {
            _displayStarted = true;
            if (onStarted) onStarted();
            return;
        }
        if (onFailed) onFailed(error);
    });
}

// The renderer is kept, so the overlay can still be drawn and a later start finds it ready.
void Application::stopDisplayLayer() {
    _displayStarted = false;
}

void Application::setFrameRate(double framesPerSecond) {
    // Zero and negative rates are ignored, because the loop divides by this value.
    if (framesPerSecond > 0) _frameRate = framesPerSecond;
}

void Application::setActive(bool active) {
    if (active == _active) return;
    // Changed before the notices go out, so a listener that asks isActive() gets the new state.
    _active = active;
    if (active) {
        _activate.call();
    } else {
        _deactivate.call();
    }
}

void Application::setKeepAwake(bool keepAwake) {
    _keepAwake = keepAwake;
    if (!_sdlVideo) return;
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void Application::showMessageBox(const std::string& title, const std::string& message) {
    log(LogLevel::Info, "message box: " + title + " / " + message);
    // SDL's box blocks until it is dismissed; the loop then treats the time as a stall and runs at
    // most MAX_CATCH_UP_TICKS.
    if (_window) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), _window);
}

std::string Application::osName() const {
    if (_options.os) return *_options.os;
    utsname system{};
    if (uname(&system) != 0) return "Linux";
    return std::string(system.sysname) + " " + system.release;
}

std::string Application::manufacturer() const {
    return _options.manufacturer.value_or("Linux");
}

std::string Application::applicationId() const {
    return _options.applicationId.value_or(DEFAULT_APPLICATION_ID);
}

Bitmap Application::drawToBitmap(bool withOverlay) const {
    HeadlessRenderer target;
    Painter painter(target);
    // Unlike present(), this ignores whether rendering is on: a started stage appears in the
    // bitmap even while the game layer is stopped.
    FrameComposer::compose(painter, _viewport, _displayStarted ? _stage.get() : nullptr,
                           withOverlay ? _overlay.get() : nullptr);
    return target.takeFrame();
}

void Application::simulateDeviceReset() {
    log(LogLevel::Info, "graphics device reset");
    Texture::restoreAll();
    // Headless there is no renderer, and only the textures are restored.
    if (_renderer) _renderer->onDeviceReset();
}

}  // namespace platform
