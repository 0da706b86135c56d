/*
 * Makes the sprite for one monster and gives the depth order by which sprites are sorted.
 */
#include "scenes/cage/views/MonsterSprite.h"

#include <tuple>

#include "platform/display/SliceImage.h"

namespace scenes::cage::views {

MonsterSprite::MonsterSprite(platform::TexturePtr texture)
    : _image(std::make_shared<platform::SliceImage>(std::move(texture), platform::Rect{0, 0, 1, 1},
                                                    platform::Smoothing::Nearest)) {
    setTouchable(false);
    addChild(_image);
}

// The casts are unchecked, so both objects must be MonsterSprites. At y 100 and x 50, id 3 sorts
// before id 7.
bool MonsterSprite::comparePositionY(const platform::DisplayObject& a, const platform::DisplayObject& b) {
    const auto& left = static_cast<const MonsterSprite&>(a);
    const auto& right = static_cast<const MonsterSprite&>(b);
    return std::tuple(left.y(), left.x(), left._monsterId) <
           std::tuple(right.y(), right.x(), right._monsterId);
}

void MonsterSprite::onDispose() {
    _image.reset();
    DisplayObjectContainer::onDispose();
}

}  // namespace scenes::cage::views
