#include "platform/render/FrameComposer.h"

#include "platform/display/Stage.h"

namespace platform {

void FrameComposer::compose(Painter& painter, const Viewport& viewport, const Stage* game,
                            const Stage* overlay) {
    RenderBackend& backend = painter.backend();
    backend.beginFrame(viewport.deviceWidth, viewport.deviceHeight, 0xFF000000);
    if (game) {
        const Rect screen = viewport.deviceRect(game->stageWidth(), game->stageHeight());
        painter.drawTree(*game, viewport.designToDevice(), screen, game->color());
    }
    if (overlay) painter.drawTree(*overlay, Matrix{}, std::nullopt, std::nullopt);
    backend.endFrame();
}

}  // namespace platform
