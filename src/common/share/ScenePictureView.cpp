/*
 * Stacks an area's scenery, a figure, a window and text lines into one panel, and copies that
 * panel off the screen as a bitmap. Children are added from back to front, so the order of the
 * addChild calls is the drawing order. sharePicture() crops a capture of the whole application, so
 * the view has to be on display when it is called.
 */
#include "common/share/ScenePictureView.h"

#include <cmath>
#include <string_view>

#include "ScreenUtil.h"
#include "common/util/AtlasImage.h"
#include "common/util/CentredImage.h"
#include "common/util/CentredText.h"
#include "core/texture/TextureFactory.h"
#include "platform/app/Application.h"
#include "platform/display/SliceImage.h"
#include "platform/display/TiledImage.h"
#include "platform/text/TextField.h"

namespace common::share {

namespace {

using core::texture::TextureFactory;

constexpr float PIXEL_SCALE = 4;
constexpr float BACKDROP_TOP = -180;
constexpr float LAND_BOTTOM = 660;

}  // namespace

ScenePictureView::ScenePictureView(const std::string& figureCode, const std::string& message,
                                   const std::string& area, float lineBoxHeight) {
    setClipRect(platform::Rect{0, 0, WIDTH, HEIGHT});
    const auto& backdrop = TextureFactory::getInstance("adventure_" + area);
    for (const std::string& layer : {area + "_distantview", area + "_background"}) {
        if (!backdrop.hasRegion(layer)) continue;
        auto image = util::AtlasImage::make(backdrop, layer);
        image->setScale(PIXEL_SCALE);
        image->setY(BACKDROP_TOP);
        addChild(image);
    }
    auto land = util::AtlasImage::make(backdrop, area + "_land");
    land->setScale(PIXEL_SCALE);
    land->setY(LAND_BOTTOM - land->height());
    addChild(land);
    const std::string foregroundRegion = area + "_foreground";
    if (backdrop.hasRegion(foregroundRegion)) {
        const platform::Rect tile = backdrop.getRegion(foregroundRegion);
        // Guards the division below. The strip's width is a multiple of 240: a tile 64 wide gives
        // 240 * ceil(2.5) = 720 units before scaling.
        if (tile.width > 0) {
            auto foreground = std::make_shared<platform::TiledImage>(
                backdrop.texture(), tile, 240 * std::ceil(160 / tile.width), tile.height,
                platform::Smoothing::Nearest);
            foreground->setScale(PIXEL_SCALE);
            // Rests on the same bottom edge as the land: a tile 40 high is 160 when scaled and
            // goes at y 500. The edge lies below the 526 high panel, so the clip rect cuts the
            // lowest 134 units.
            foreground->setY(LAND_BOTTOM - tile.height * PIXEL_SCALE);
            addChild(foreground);
        }
    }
    auto figure = util::centredImage(TextureFactory::getInstance("figure"), figureCode);
    figure->setScale(figureCode.find("unit_") != std::string::npos ? 2 : PIXEL_SCALE);
    figure->setPosition(295, 220);
    addChild(figure);
    auto window = util::centredImage(TextureFactory::getInstance("story"), "window_result");
    window->setPosition(295, 460);
    addChild(window);

    std::string_view rest = message;
    for (int line = 0;; ++line) {
        const auto end = rest.find('\n');
        std::string text(rest.substr(0, end));
        // Drops the CR of a CRLF break, which the split at LF leaves behind.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        auto field = std::make_shared<platform::TextField>(530, lineBoxHeight, text, util::GAME_FONT);
        field->setTouchable(false);
        field->setPosition(30, 420 + 30.0f * line);
        addChild(field);
        // Must come before the prefix is removed: npos + 1 wraps to 0, so the last line would
        // repeat without end.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
}

platform::Bitmap ScenePictureView::sharePicture(const platform::Application& application) const {
    const platform::Rect bounds = getBounds(nullptr);
    const double scale = ScreenUtil::scale();
    const platform::Point offset = ScreenUtil::offset();
    const platform::Bitmap screen = application.drawToBitmap();
    // Design units become screen pixels: with scale 2, offset (0, 40) and bounds at (25, 100) the
    // crop starts at (50, 240) and measures 1180 x 1052; the factor 1 / 2 brings it back to 590 x
    // 526.
    const platform::Rect onScreen{static_cast<float>(offset.x + bounds.x * scale),
                                  static_cast<float>(offset.y + bounds.y * scale),
                                  static_cast<float>(WIDTH * scale), static_cast<float>(HEIGHT * scale)};
    platform::Bitmap picture(WIDTH, HEIGHT, 0xFF000000);
    picture.draw(screen.scaledCopy(onScreen, static_cast<float>(1 / scale), platform::Smoothing::Nearest), 0,
                 0);
    return picture;
}

}  // namespace common::share
