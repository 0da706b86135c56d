/*
 * Ties the timers and the juggler to the application's frames; the hook captures this, so the
 * destructor has to remove it while the members still exist.
 */
#include "platform/time/TimeServices.h"

#include "platform/app/Application.h"

namespace platform {

TimeServices::TimeServices(Application& application)
    : _application(application),
      _timers(application.clock()),
      _frameHook(application.addFrameHook([this](double elapsedSeconds, bool renderingOn) {
          _timers.advance();
          if (renderingOn) _juggler.advance(elapsedSeconds);
      })) {}

TimeServices::~TimeServices() {
    _application.removeFrameHook(_frameHook);
}

}  // namespace platform
