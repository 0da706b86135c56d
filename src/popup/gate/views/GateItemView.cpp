/*
 * Draws one row into layers it shares with the other rows, and restyles it when it is locked.
 * setContainer() makes the pictures and texts, so it must run before lackGold(), dim() or
 * hideAreaInfo(), which change them. A text that loses its white moves from the white layer to the
 * coloured one.
 */
#include "popup/gate/views/GateItemView.h"

#include "common/util/AtlasImage.h"
#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"

namespace popup::gate::views {

namespace {
// Offsets from the row's top left corner; text() adds the row's own position.
constexpr float TEXT_X = 20;
constexpr float NAME_Y = 20;
constexpr float DESCRIPTION_Y = 65;
constexpr float TEXT_WIDTH = 400;
constexpr float TEXT_HEIGHT = 30;
constexpr float BOLD_OFFSET = 2;
// The cost's right edge and top, beside the coin of the back; its box is tall enough for any font.
constexpr float COST_RIGHT = 540;
constexpr float COST_Y = 82;
constexpr float COST_WIDTH = 200;
constexpr float COST_HEIGHT = 300;
}  // namespace

// The field goes into a shared layer and not under the row, so the row's position is added here,
// once. Moving the row afterwards would leave its texts behind.
platform::TextFieldPtr GateItemView::text(float x, float y, float width, float height,
                                          const std::string& value, std::uint32_t rgb) const {
    auto field = std::make_shared<platform::TextField>(width, height, value, common::util::GAME_FONT, 0, rgb);
    field->setPosition(this->x() + x, this->y() + y);
    return field;
}

void GateItemView::setContainer(
    const std::shared_ptr<platform::DisplayObjectContainer>& imageContainer,
    const std::shared_ptr<platform::DisplayObjectContainer>& whiteTextContainer,
    const std::shared_ptr<platform::DisplayObjectContainer>& noWhiteTextContainer) {
    _noWhiteTextContainer = noWhiteTextContainer;
    _back = common::util::AtlasImage::make(core::texture::TextureFactory::getInstance("home"), "back_area");
    _back->setPosition(x(), y());
    imageContainer->addChild(_back);

    _name = text(TEXT_X, NAME_Y, TEXT_WIDTH, TEXT_HEIGHT, _data.name, 0xFFFFFF);
    _boldName = text(TEXT_X + BOLD_OFFSET, NAME_Y, TEXT_WIDTH, TEXT_HEIGHT, _data.name, 0xFFFFFF);
    _description = text(TEXT_X, DESCRIPTION_Y, TEXT_WIDTH, TEXT_HEIGHT, _data.description, 0xFFFFFF);
    whiteTextContainer->addChild(_name);
    whiteTextContainer->addChild(_boldName);
    whiteTextContainer->addChild(_description);

    // The box runs from x 340 to 540 and the text is set to its right, so a longer price grows to
    // the left and keeps its distance from the coin.
    _cost = text(COST_RIGHT - COST_WIDTH, COST_Y, COST_WIDTH, COST_HEIGHT, std::to_string(_data.cost),
                 COST_COLOR);
    _cost->setHAlign(platform::HAlign::Right);
    noWhiteTextContainer->addChild(_cost);
}

void GateItemView::raise(const platform::TextFieldPtr& field) const {
    _noWhiteTextContainer->addChild(field);
}

void GateItemView::lackGold() {
    _cost->setColor(LACK_GOLD_COLOR);
    raise(_cost);
}

void GateItemView::dim() {
    // A row dimmed already keeps its drawing order; raising its texts again could put them over
    // the level text.
    if (_dimmed) return;
    _dimmed = true;
    _back->setTint(LOCKED_MASK);
    for (const auto& field : {_name, _boldName, _description, _cost}) {
        // The mask works on the bits of each channel: white becomes 0x888888, the normal cost
        // 0xFFF795 becomes 0x888080 and the red 0xFF5050 becomes 0x880000.
        field->setColor(field->color() & LOCKED_MASK);
        raise(field);
    }
}

void GateItemView::hideAreaInfo() {
    // Dimming comes first, so that the level text, added last, keeps its full colour and lies over
    // the dimmed texts.
    dim();
    _name->setText("????");
    _boldName->setText("????");
    _description->setText("????????");
    _levelText = common::util::centredText("レベル" + std::to_string(_data.needLevel) + "で解禁", TEXT_WIDTH,
                                           TEXT_HEIGHT);
    _levelText->setColor(LEVEL_COLOR);
    _levelText->setPosition(_back->x() + _back->width() / 2, _back->y() + _back->height() / 2);
    _noWhiteTextContainer->addChild(_levelText);
}

}  // namespace popup::gate::views
