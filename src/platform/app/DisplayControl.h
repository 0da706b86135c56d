#pragma once

namespace platform {

// What the game may ask of the running display: stopping and restarting rendering (frames, the
// display clock and the frame notice stop with it), the frame rate, and a fresh graphics context.
class DisplayControl {
  public:
    virtual ~DisplayControl() = default;
    virtual void stopRendering() = 0;
    virtual void startRendering() = 0;
    virtual bool isRendering() const = 0;
    virtual void setFrameRate(double framesPerSecond) = 0;
    // Drops the graphics context so that it is made anew; every texture is uploaded again.
    virtual void resetGraphicsContext() = 0;
};

}  // namespace platform
