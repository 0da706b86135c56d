/*
 * Adds one line of text to a layer as two overlapping fields and hands both back to the caller.
 */
#include "popup/book/views/BoldText.h"

#include "common/util/CentredText.h"

namespace popup::book::views {

std::pair<std::shared_ptr<platform::TextField>, std::shared_ptr<platform::TextField>> addBoldText(
    platform::DisplayObjectContainer& layer, const std::string& text, float x, float y, float width,
    float height) {
    std::shared_ptr<platform::TextField> copies[2];
    for (int i = 0; i < 2; ++i) {
        copies[i] = std::make_shared<platform::TextField>(width, height, text, common::util::GAME_FONT);
        copies[i]->setVAlign(platform::VAlign::Center);
        // With x = 100 the copies stand at 100 and 101, which thickens the upright strokes.
        copies[i]->setPosition(x + static_cast<float>(i), y);
        copies[i]->setTouchable(false);
        layer.addChild(copies[i]);
    }
    // A later change of text or colour has to be made on both fields, or the two copies will no
    // longer match.
    return {copies[0], copies[1]};
}

}  // namespace popup::book::views
