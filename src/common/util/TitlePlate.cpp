#include "common/util/TitlePlate.h"

#include <cmath>

#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace common::util {

namespace {
constexpr const char* PLATE_REGION = "back_title";
// The ribbon's tail and the bar's border take this much of each end; the title keeps inside the rest.
constexpr float END_WIDTH = 44;
// The bar's middle lies this far above the picture's centre (the tails hang lower).
constexpr float BAR_RISE = 6;
// Widening goes in steps that keep the bar's dither pattern in phase.
constexpr float WIDENING_STEP = 8;
}  // namespace

std::shared_ptr<platform::DisplayObjectContainer> titlePlate(const core::texture::TextureFactory& atlas,
                                                             const std::string& title) {
    auto plate = std::make_shared<platform::DisplayObjectContainer>();
    plate->setTouchable(false);
    const platform::Rect region = atlas.getRegion(PLATE_REGION);
    auto text = centredText(title, region.width, region.height);
    text->setWordWrap(false);  // one line, measured whole
    const float overflow = text->textBounds().width - (region.width - 2 * END_WIDTH);
    const float extra = overflow > 0 ? std::ceil(overflow / WIDENING_STEP) * WIDENING_STEP : 0;
    const float half = std::floor(region.width / 2), width = region.width + extra;
    // Left half, the repeated middle, right half: pieces of the region laid side by side.
    const platform::Rect pieces[] = {{region.x, region.y, half, region.height},
                                     {region.x + half - extra / 2, region.y, extra, region.height},
                                     {region.x + half, region.y, region.width - half, region.height}};
    float left = -std::floor(width / 2);
    for (const platform::Rect& piece : pieces) {
        if (piece.width <= 0) continue;
        auto image =
            std::make_shared<platform::SliceImage>(atlas.texture(), piece, platform::Smoothing::Nearest);
        image->setPosition(left, -std::floor(region.height / 2));
        plate->addChild(image);
        left += piece.width;
    }
    text->resize(width, region.height);
    text->setPivot(width / 2, region.height / 2);
    text->setY(-BAR_RISE);
    plate->addChild(text);
    return plate;
}

}  // namespace common::util
