#pragma once

#include "platform/render/Painter.h"
#include "platform/render/Viewport.h"

namespace platform {

class Stage;

// Draws one whole frame: black letterbox bars, the game stage in its viewport (clipped to it, on the
// stage's background colour), then the native overlay layer in device pixels above it.
class FrameComposer {
  public:
    // Either layer may be null (the game layer before it has started, a picture without the overlay).
    static void compose(Painter& painter, const Viewport& viewport, const Stage* game, const Stage* overlay);
};

}  // namespace platform
