/*
 * Builds a slice image from a named atlas region. It does not test that the region exists, so a
 * caller unsure of that asks hasRegion first, as AreaLayer::still does.
 */
#include "common/util/AtlasImage.h"

#include "core/texture/TextureFactory.h"

namespace common::util {

platform::SliceImagePtr AtlasImage::make(const core::texture::TextureFactory& atlas,
                                         const std::string& region) {
    auto image = std::make_shared<platform::SliceImage>(atlas.texture(), atlas.getRegion(region),
                                                        platform::Smoothing::Nearest);
    image->setAlpha(0.999f);
    return image;
}

}  // namespace common::util
