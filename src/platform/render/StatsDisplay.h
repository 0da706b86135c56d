#pragma once

#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace platform {

// The renderer statistics overlay: "FPS nn DC nn" in a built-in block font, on a dark backing, so it
// needs no font asset. It lives in the native overlay layer.
class StatsDisplay : public DisplayObject {
  public:
    explicit StatsDisplay(float pixelSize = 3) : _pixel(pixelSize) { setTouchable(false); }

    void update(int framesPerSecond, int drawCalls);
    void render(Painter& painter) const override;

  protected:
    Rect localBounds() const override;

  private:
    static constexpr int MAX_CHARS = 20;
    float _pixel;
    char _text[MAX_CHARS + 1] = "FPS 0 DC 0";
};

}  // namespace platform
