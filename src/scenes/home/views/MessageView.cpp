/*
 * Builds a heroine message from left to right, each part placed from the one before, so the
 * balloon follows the frame's width and the text follows the balloon.
 */
#include "scenes/home/views/MessageView.h"

#include "common/util/AtlasImage.h"
#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace scenes::home::views {

namespace {
constexpr float FRAME_X = 12, FRAME_Y = 112, FACE_INSET = 8;
constexpr float BALLOON_GAP = 4, TEXT_LEFT = 36, TEXT_TOP = 16, TEXT_RIGHT = 16;
}  // namespace

MessageView::MessageView(const std::string& message) {
    using common::util::AtlasImage;
    const auto& home = core::texture::TextureFactory::getInstance("home");
    _frame = AtlasImage::make(home, "frame_face");
    _frame->setPosition(FRAME_X, FRAME_Y);
    _face = AtlasImage::make(common(), "heroine01");
    _face->setPosition(FRAME_X + FACE_INSET, FRAME_Y + FACE_INSET);
    _balloon = AtlasImage::make(home, "frame_message");
    _balloon->setPosition(FRAME_X + _frame->region().width + BALLOON_GAP, FRAME_Y);
    const platform::Rect& box = _balloon->region();
    // The text box is the balloon less its margins: 36 + 16 = 52 px narrower and 2 * 16 = 32 px
    // lower.
    _text = std::make_shared<platform::TextField>(
        box.width - TEXT_LEFT - TEXT_RIGHT, box.height - 2 * TEXT_TOP, message, common::util::GAME_FONT);
    _text->setPosition(_balloon->x() + TEXT_LEFT, FRAME_Y + TEXT_TOP);
    for (const auto& child : {_frame, _face, _balloon}) addChild(child);
    addChild(_text);
    // The message takes no touches, so it does not get in the way of the screen beneath it.
    setTouchable(false);
}

}  // namespace scenes::home::views
