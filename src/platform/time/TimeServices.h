#pragma once

#include "platform/display/ListenerList.h"
#include "platform/time/Juggler.h"
#include "platform/time/TimerScheduler.h"

namespace platform {

class Application;

// The application's wall-clock timers and its display-clock juggler, moved by its frames: on every game
// tick the timers run on the application's clock, and the juggler advances by the tick's length only
// while rendering is on, so that everything on it stands still while the application is in the
// background. Made once, after the application and before anything that starts timers or tweens.
class TimeServices {
  public:
    explicit TimeServices(Application& application);
    ~TimeServices();
    TimeServices(const TimeServices&) = delete;
    TimeServices& operator=(const TimeServices&) = delete;

    TimerScheduler& timers() { return _timers; }
    Juggler& juggler() { return _juggler; }

  private:
    Application& _application;
    TimerScheduler _timers;
    Juggler _juggler;
    ListenerId _frameHook;
};

}  // namespace platform
