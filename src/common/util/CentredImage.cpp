/*
 * Sets an image's pivot from the untrimmed picture, so that pictures trimmed by different amounts
 * still line up when placed at the same point. centredImageAt adds a position and uses the default
 * smoothing.
 */
#include "common/util/CentredImage.h"

#include "core/texture/TextureFactory.h"
#include "platform/display/SliceImage.h"

namespace common::util {

std::shared_ptr<platform::SliceImage> centredImage(const core::texture::TextureFactory& atlas,
                                                   const std::string& region, platform::Smoothing smoothing) {
    const platform::Rect rect = atlas.getRegion(region);
    auto image = std::make_shared<platform::SliceImage>(atlas.texture(), rect, smoothing);
    // A trimmed picture's frame gives the untrimmed size and where the trimmed part sits in it.
    const platform::Rect frame =
        atlas.getFrame(region).value_or(platform::Rect{0, 0, rect.width, rect.height});
    // A frame of (-10, -5, 40, 40) gives the pivot (10, 15), measured from the trimmed part's
    // corner; without a frame it is the middle of the region.
    image->setPivot(frame.x + frame.width / 2, frame.y + frame.height / 2);
    return image;
}

std::shared_ptr<platform::SliceImage> centredImageAt(const core::texture::TextureFactory& atlas,
                                                     const std::string& region, float x, float y) {
    auto image = centredImage(atlas, region);
    image->setPosition(x, y);
    return image;
}

}  // namespace common::util
