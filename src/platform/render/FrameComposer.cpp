/*
 * Paints one frame from back to front, opaque black, then game, then overlay, so the order of the
 * calls decides what covers what.
 */
#include "platform/render/FrameComposer.h"

#include "platform/display/Stage.h"

namespace platform {

void FrameComposer::compose(Painter& painter, const Viewport& viewport, const Stage* game,
                            const Stage* overlay) {
    RenderBackend& backend = painter.backend();
    backend.beginFrame(viewport.deviceWidth, viewport.deviceHeight, 0xFF000000);
    if (game) {
        const int width = game->stageWidth(), height = game->stageHeight();
        const Rect screen = viewport.deviceRect(width, height);
        // A non-zero result is a whole-number scale: at 2, an 800 by 600 stage is drawn from the
        // origin into 1600 by 1200, and the layer must be ended before the overlay. Zero means
        // drawing straight to the device.
        if (const int scale = backend.beginScreenLayer(screen, width, height)) {
            const float s = float(scale);
            painter.drawTree(*game, Matrix{s, 0, 0, s, 0, 0}, Rect{0, 0, float(width) * s, float(height) * s},
                             game->color());
            backend.endScreenLayer();
        } else {
            painter.drawTree(*game, viewport.designToDevice(), screen, game->color());
        }
    }
    if (overlay) painter.drawTree(*overlay, Matrix{}, std::nullopt, std::nullopt);
    backend.endFrame();
}

}  // namespace platform
