/*
 * Passes the game's display calls on to one Application and keeps no state of its own.
 */
#pragma once

#include "platform/app/Application.h"
#include "platform/app/DisplayControl.h"

namespace platform {

// The running application's display, as the game controls it.
class ApplicationDisplayControl final : public DisplayControl {
  public:
    explicit ApplicationDisplayControl(Application& application) : _application(application) {}

    // Frame hooks go on running; only drawing and the stage's frame notice stop.
    void stopRendering() override { _application.setRendering(false); }
    void startRendering() override { _application.setRendering(true); }
    bool isRendering() const override { return _application.isRendering(); }
    void setFrameRate(double framesPerSecond) override { _application.setFrameRate(framesPerSecond); }
    void resetGraphicsContext() override { _application.simulateDeviceReset(); }

  private:
    // Not owned; it must outlive this object.
    Application& _application;
};

}  // namespace platform
