/*
 * Creates the tab bar's images inside a layer owned by the window and switches the tabs between
 * dark and lit. setContainer must run first, since the other methods dereference the images it
 * stores. To move the light, darken all the tabs and then lighten one.
 */
#include "popup/book/views/MenuView.h"

#include "common/util/CentredImage.h"
#include "core/texture/TextureFactory.h"

namespace popup::book::views {

namespace {

constexpr float BAR_X = 320;
constexpr float BAR_Y = 742;
// The tab centres fall at x = 120, 320 and 520.
constexpr float TAB_SPACING = 200;
constexpr std::uint32_t DARK_TINT = 0xA3A3A3;

}  // namespace

void MenuView::setContainer(platform::DisplayObjectContainer& layer) {
    const auto& book = core::texture::TextureFactory::getInstance("book");
    auto place = [&](const std::string& region, float x, float y) {
        auto image = common::util::centredImage(book, region);
        image->setPosition(x, y);
        layer.addChild(image);
        return image;
    };
    // The bar's back is placed first so that the tabs and the icon are drawn over it.
    const auto bar = place("back_tab", BAR_X, BAR_Y);
    _monsterTabButton = place("tab_monster", BAR_X - TAB_SPACING, BAR_Y);
    _storyTabButton = place("tab_story", BAR_X, BAR_Y);
    _achievementTabButton = place("tab_achievement", BAR_X + TAB_SPACING, BAR_Y);
    // The icon is centred on the bar's upper right corner, so it follows the size of the bar's
    // picture: a bar 600 x 100 would put it at (620, 692).
    _attentionIcon = place("icon_attention", BAR_X + bar->width() / 2, BAR_Y - bar->height() / 2);
    // The icon takes no touches itself, so it cannot keep a tap from a tab beneath it.
    _attentionIcon->setTouchable(false);
}

void MenuView::darkenButtonAll() {
    for (const auto& tab : {_monsterTabButton, _storyTabButton, _achievementTabButton}) {
        tab->setTouchable(true);
        tab->setTint(DARK_TINT);
    }
}

void MenuView::lighten(platform::SliceImage& tab) {
    // The current tab stops taking touches, so tapping it cannot ask for the same tab again; white
    // tint restores the picture's own colours.
    tab.setTouchable(false);
    tab.setTint(0xFFFFFF);
}

}  // namespace popup::book::views
