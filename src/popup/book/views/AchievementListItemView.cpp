/*
 * Builds one achievement row and changes its look as the reward's state changes. The back is the
 * row's own child, while the texts and the icon go into layers shared with the caller, so the row
 * keeps pointers to them for later recolouring. The mediator decides which state applies; the
 * methods here only draw it.
 */
#include "popup/book/views/AchievementListItemView.h"

#include "common/util/AtlasImage.h"
#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"
#include "models/data/AchievementData.h"
#include "platform/text/TextField.h"
#include "popup/book/views/BoldText.h"
#include "popup/book/views/RowPlacement.h"

namespace popup::book::views {

namespace {

using core::texture::TextureFactory;

constexpr std::uint32_t ROW_TINT = 0xFEFEFE;
constexpr std::uint32_t AMOUNT_COLOUR = 0xFFF795;
constexpr std::uint32_t CLAIMED_TINT = 0x808080;

// Adds the field to the layer and also returns it, so the row can change its text and colour
// later. Touch is off so that the field doesn't take taps meant for the row's back.
std::shared_ptr<platform::TextField> rowText(platform::DisplayObjectContainer& layer, const std::string& text,
                                             float x, float y, float width, std::uint32_t colour) {
    auto field = std::make_shared<platform::TextField>(width, 30, text, common::util::GAME_FONT, 0, colour);
    field->setVAlign(platform::VAlign::Center);
    field->setPosition(x, y);
    field->setTouchable(false);
    layer.addChild(field);
    return field;
}

}  // namespace

// Keeps a reference to the data, which must outlive the row.
AchievementListItemView::AchievementListItemView(const ::models::data::AchievementData& data, int index,
                                                 platform::DisplayObjectContainer& iconLayer,
                                                 platform::DisplayObjectContainer& textLayer)
    : _data(data),
      _back(common::util::AtlasImage::make(TextureFactory::getInstance("book"), "back_achievement")) {
    const float rowY = views::rowY(index);
    setPosition(ROW_X, rowY);
    _back->setTint(ROW_TINT);
    addChild(_back);
    // Texts and icon are not children of this view, so their positions include ROW_X and rowY;
    // moving the row later would leave them behind.
    std::tie(_name, _nameShadow) = addBoldText(textLayer, data.name, ROW_X + 20, rowY + 12, 540, 30);
    _name->setColor(ROW_TINT);
    _nameShadow->setColor(ROW_TINT);
    const auto& book = TextureFactory::getInstance("book");
    // The reward type doubles as the region name in the atlas, so a new type needs a picture of
    // that name.
    _icon = common::util::AtlasImage::make(book, data.rewardType);
    _icon->setScale(2);
    _icon->setTint(ROW_TINT);
    _icon->setPosition(ROW_X + 20, rowY + 64);
    _icon->setTouchable(false);
    iconLayer.addChild(_icon);
    // Placed from the icon's width, so this has to follow the scaling: a width of 40 puts the
    // amount at ROW_X + 68.
    _amount = rowText(textLayer, std::to_string(data.rewardValue), ROW_X + 20 + _icon->width() + 8, rowY + 62,
                      200, AMOUNT_COLOUR);
    _progress = rowText(textLayer, "", ROW_X + 260, rowY + 62, 300, ROW_TINT);
    _progress->setHAlign(platform::HAlign::Right);
}

// Only empties the progress text; the waiting look comes from the back region the mediator sets
// next.
void AchievementListItemView::showRewardButton() {
    _progress->setText("");
}

// Nothing here restores the normal tint, so a row stays grey until it is built anew.
void AchievementListItemView::hideRewardButton() {
    _progress->setText("報酬獲得済み");
    _back->setTint(CLAIMED_TINT);
    _icon->setTint(CLAIMED_TINT);
    for (const auto& text : {_name, _nameShadow, _amount, _progress}) text->setColor(CLAIMED_TINT);
}

void AchievementListItemView::updateProgress(const std::string& text) {
    _progress->setText(text);
}

void AchievementListItemView::replaceBack(const std::string& region) {
    _back->slice(TextureFactory::getInstance("book").getRegion(region));
}

}  // namespace popup::book::views
