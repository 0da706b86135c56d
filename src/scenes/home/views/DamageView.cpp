/*
 * Builds a damage number from atlas digits: the constructor picks the digit set and scale, then
 * initialize() sets the value and the horizontal pivot that depends on its digit count.
 */
#include "scenes/home/views/DamageView.h"

#include "common/ui/ImageNumber.h"
#include "core/texture/TextureFactory.h"

namespace scenes::home::views {

namespace {
int decimalDigits(int value) {
    int digits = 0;
    // 120 goes 120, 12, 1, 0 and counts three; zero or less counts none.
    for (; value >= 1; value /= 10) ++digits;
    return digits;
}
}  // namespace

DamageView::DamageView(int value, bool isCritical) {
    const char* prefix = isCritical ? "damage_critical_" : "damage_normal_";
    _number = std::make_shared<common::ui::ImageNumber>("home", prefix, DIGIT_RANGE, 0xFFFFFF);
    const float digitHeight =
        core::texture::TextureFactory::getInstance("home").getRegion(prefix + std::string("0")).height;
    // Halved as a whole number: a digit 27 px high gets a pivot of 13.
    _number->setPivotY(static_cast<float>(static_cast<int>(digitHeight) / 2));
    _number->setScale(isCritical ? CRITICAL_SCALE : NORMAL_SCALE);
    addChild(_number);
    setTouchable(false);
    initialize(value);
}

void DamageView::initialize(int value) {
    _digitCount = decimalDigits(value);
    _number->update(value, _digitCount);
    // Half the digit count in pixels, not half the width: the first digit sits on the hit point.
    _number->setPivotX(static_cast<float>(_digitCount) / 2);
}

}  // namespace scenes::home::views
