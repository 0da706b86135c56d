/*
 * Makes a text field whose alignment centres the text in its box and whose pivot centres the box
 * on its position; both are needed for the text to sit around the point.
 */
#include "common/util/CentredText.h"

#include "platform/text/TextField.h"

namespace common::util {

std::shared_ptr<platform::TextField> centredText(const std::string& text, float width, float height) {
    auto field = std::make_shared<platform::TextField>(width, height, text, GAME_FONT, 0, 0xFFFFFF);
    field->setHAlign(platform::HAlign::Center);
    field->setVAlign(platform::VAlign::Center);
    field->setPivot(width / 2, height / 2);
    return field;
}

}  // namespace common::util
