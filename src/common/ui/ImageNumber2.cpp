/*
 * Shows a number by cutting digit cells out of one strip region. The constructor makes the images
 * and passes the starting value to update, which writes the number as text, picks the characters
 * to show and re-cuts the images from left to right. The strip is looked up again on each update
 * through the stored factory pointer, so the factory must outlive this object.
 */
#include "common/ui/ImageNumber2.h"

#include <algorithm>
#include <charconv>

#include "core/texture/TextureFactory.h"
#include "platform/display/SliceImage.h"

namespace common::ui {

ImageNumber2::ImageNumber2(const std::string& factoryId, const std::string& textureName, int digit, int width,
                           int height, int range, int value)
    : _factory(&core::texture::TextureFactory::getInstance(factoryId)),
      _textureName(textureName),
      _width(width),
      _height(height) {
    const platform::Rect strip = _factory->getRegion(textureName);
    for (int i = 0; i < digit; ++i) {
        auto image = std::make_shared<platform::SliceImage>(_factory->texture(), cell(strip, i),
                                                            platform::Smoothing::Nearest);
        image->setPosition(static_cast<float>(range * i), 0);
        image->setAlpha(0.999f);
        addChild(image);
        _images.push_back(std::move(image));
    }
    update(value);
}

platform::Rect ImageNumber2::cell(const platform::Rect& strip, int d) const {
    return {strip.x + static_cast<float>(_width * d), strip.y, static_cast<float>(_width),
            static_cast<float>(_height)};
}

void ImageNumber2::update(int value, bool isFillZero) {
    // Nine zeros before the number, so that a zero-filled text is cut from its end.
    char text[9 + 16] = {'0', '0', '0', '0', '0', '0', '0', '0', '0'};
    char* const number = text + 9;
    // to_chars writes no terminator, so the returned pointer is what marks the end of the text.
    const char* const end = std::to_chars(number, text + sizeof text, std::max(value, 0)).ptr;
    const int digit = static_cast<int>(_images.size());
    // Value 42 on five images gives 00042 when zero-filled, and 42 with three images hidden when
    // plain. Value 123456 on four images gives 3456 when zero-filled and 1234 when plain.
    const char* const first = isFillZero ? std::max<const char*>(text, end - digit) : number;
    const int count = static_cast<int>(end - first);

    const platform::Rect strip = _factory->getRegion(_textureName);
    for (int i = 0; i < digit; ++i) {
        platform::SliceImage& image = *_images[i];
        image.setVisible(i < count);
        if (i < count) image.slice(cell(strip, first[i] - '0'));
    }
}

}  // namespace common::ui
