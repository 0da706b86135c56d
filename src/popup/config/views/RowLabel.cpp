/*
 * Builds the caption that the config rows share; the caller adds it to a layer, in whose
 * coordinates x and originY are given.
 */
#include "popup/config/views/RowLabel.h"

#include "common/util/CentredText.h"

namespace popup::config::views {

namespace {
constexpr float LABEL_HEIGHT = 30;
constexpr float LABEL_GAP = 10;
}  // namespace

platform::TextFieldPtr rowLabel(const std::string& text, float width, float x, float originY) {
    auto label = std::make_shared<platform::TextField>(width, LABEL_HEIGHT, text, common::util::GAME_FONT, 0,
                                                       0xFFFFFF);
    label->setHAlign(platform::HAlign::Left);
    label->setVAlign(platform::VAlign::Bottom);
    // For a row at 310 the box runs from 270 to 300.
    label->setPosition(x, originY - LABEL_GAP - LABEL_HEIGHT);
    return label;
}

}  // namespace popup::config::views
