/*
 * Lays out the first-capture banner in one container, so that the mediator can slide all of it by
 * a single x. The window goes in first and gives the size by which the monster is placed; the
 * heading, the optional attribute icon, the name and the monster follow on top.
 */
#include "scenes/home/views/FirstCatchView.h"

#include <array>

#include "common/util/AtlasImage.h"
#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"
#include "models/data/MonsterData.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace scenes::home::views {

namespace {
constexpr float TEXT_X = 24, HEADING_Y = 14, NAME_Y = 56, ICON_GAP = 6, MONSTER_INSET = 56;
constexpr float MONSTER_SCALE = 4;
constexpr std::uint32_t NAME_COLOR = 0xFFFF00;

std::shared_ptr<platform::TextField> line(const std::string& text, std::uint32_t color) {
    auto field = std::make_shared<platform::TextField>(300, 32, text, common::util::GAME_FONT, 0, color);
    return field;
}
}  // namespace

// Attributes count from 1 and the array from 0: 1 gives words[0], 6 gives words[5], and the range
// test keeps 0 or 7 from reading outside the array.
std::string FirstCatchView::attributeWord(int attr) {
    static const std::array<const char*, 6> words = {"fire", "water", "tree", "light", "dark", "thunder"};
    return attr >= 1 && attr <= 6 ? words[attr - 1] : "";
}

FirstCatchView::FirstCatchView(const ::models::data::MonsterData& data)
    : _container(std::make_shared<platform::DisplayObjectContainer>()) {
    const auto& chara = core::texture::TextureFactory::getInstance("chara");
    auto window = common::util::AtlasImage::make(common(), "window_newget");
    _container->addChild(window);
    const float width = window->region().width, height = window->region().height;

    auto heading = line(HEADING, 0xFFFFFF);
    heading->setPosition(TEXT_X, HEADING_Y);
    _container->addChild(heading);

    // The name moves right only when there is an icon: with one 30 wide it starts at 24 + 30 + 6 =
    // 60, without one at 24.
    float nameX = TEXT_X;
    if (const std::string word = attributeWord(data.attr); !word.empty()) {
        _attributeIcon = common::util::AtlasImage::make(common(), "attribute_icon_" + word);
        _attributeIcon->setPosition(TEXT_X, NAME_Y);
        _container->addChild(_attributeIcon);
        nameX += _attributeIcon->region().width + ICON_GAP;
    }
    auto name = line(data.name, NAME_COLOR);
    name->setPosition(nameX, NAME_Y);
    _container->addChild(name);

    // The monster is shown in the frame numbered 1 of its id: an id of "abc" gives "abc_1".
    const std::string frameName = data.id + "_1";
    auto monster = common::util::AtlasImage::make(chara, frameName);
    const platform::Rect frame = chara.getFrame(frameName).value_or(platform::Rect{});
    // The pivot is the foot point corrected by the frame's trim offset. Scaling works about the
    // pivot, so the feet stay on the window's bottom edge, 56 in from its right side, at any
    // scale.
    monster->setPivot(data.foot.x + frame.x, data.foot.y + frame.y);
    monster->setScale(MONSTER_SCALE);
    monster->setPosition(width - MONSTER_INSET, height);
    _container->addChild(monster);

    // The first tween starts from this x, so the banner must begin off the screen.
    _container->setPosition(OFF_SCREEN_X, Y);
    addChild(_container);
    setTouchable(false);
}

}  // namespace scenes::home::views
