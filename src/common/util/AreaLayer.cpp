/*
 * Builds backdrop images from an area's atlas, testing for the region first, so callers must
 * handle a null result.
 */
#include "common/util/AreaLayer.h"

#include <cmath>

#include "common/util/AtlasImage.h"
#include "core/texture/TextureFactory.h"

namespace common::util {

namespace {
constexpr float PIXEL_SCALE = 4;
}

platform::SliceImagePtr AreaLayer::still(const core::texture::TextureFactory& atlas,
                                         const std::string& region) {
    if (!atlas.hasRegion(region)) return nullptr;
    auto image = AtlasImage::make(atlas, region);
    image->setScale(PIXEL_SCALE);
    return image;
}

platform::TiledImagePtr AreaLayer::strip(const core::texture::TextureFactory& atlas,
                                         const std::string& region) {
    if (!atlas.hasRegion(region)) return nullptr;
    const platform::Rect tile = atlas.getRegion(region);
    if (tile.width <= 0) return nullptr;
    // A tile 64 wide gives ceil(2.5) = 3, so the strip is 720 wide before scaling and 2880 after.
    const float width = 240 * std::ceil(160 / tile.width);
    auto image = std::make_shared<platform::TiledImage>(atlas.texture(), tile, width, tile.height,
                                                        platform::Smoothing::Nearest);
    // With the pivot on the bottom edge, scaling grows the strip upwards and its bottom stays at y
    // 960.
    image->setPivot(0, tile.height);
    image->setScale(PIXEL_SCALE);
    image->setPosition(-320, 960);
    return image;
}

}  // namespace common::util
