/*
 * Looks up the ten digit regions once and builds ten hidden slots, then shows a number by
 * re-cutting those slots, so no image is made after construction. Nothing is visible until update
 * is called. update walks from the last slot to the first because value % 10 yields the least
 * significant digit first.
 */
#include "common/ui/ImageNumber.h"

#include <algorithm>

#include "core/texture/TextureFactory.h"
#include "platform/display/SliceImage.h"

namespace common::ui {

ImageNumber::ImageNumber(const std::string& factoryId, const std::string& prefix, int range,
                         std::uint32_t color) {
    const auto& factory = core::texture::TextureFactory::getInstance(factoryId);
    for (int d = 0; d < 10; ++d) _digitRegions[d] = factory.getRegion(prefix + std::to_string(d));
    const platform::Rect& zero = _digitRegions[0];
    for (int i = 0; i < DIGIT_MAX; ++i) {
        auto image =
            std::make_shared<platform::SliceImage>(factory.texture(), zero, platform::Smoothing::Nearest);
        // Halved as integers, so the pivot falls on a whole pixel: a digit 7 wide gets 3, not 3.5.
        image->setPivot(static_cast<float>(static_cast<int>(zero.width) >> 1),
                        static_cast<float>(static_cast<int>(zero.height) >> 1));
        image->setPosition(static_cast<float>(range * i), 0);
        image->setTint(color);
        image->setAlpha(0.999f);
        image->setVisible(false);
        addChild(image);
        _slots[i] = std::move(image);
    }
}

void ImageNumber::update(int value, int digit) {
    value = std::max(value, 0);
    for (int i = DIGIT_MAX - 1; i >= 0; --i) {
        platform::SliceImage& image = *_slots[i];
        // With digit 3 and value 1234, slots 2, 1 and 0 take 4, 3 and 2, and the leading 1 is
        // dropped.
        if (i < digit) {
            image.slice(_digitRegions[value % 10]);
            image.setVisible(true);
            value /= 10;
        } else {
            image.setVisible(false);
        }
    }
}

}  // namespace common::ui
