/*
 * Builds the field as one clipped band with a full-screen cover over it, and gives the mediator
 * the few changes its timeline needs. The order in which children are added is the drawing order:
 * far backdrop, background, land, figures, foreground, cover. Figures are placed by a pivot on the
 * ground line, corrected for the trimming of their atlas regions, so a change of region does not
 * move them.
 */
#include "scenes/evolution/views/EvolutionFieldView.h"

#include <cmath>

#include "Logger.h"
#include "common/util/AreaLayer.h"
#include "core/texture/TextureFactory.h"
#include "scenes/evolution/models/EvolutionModel.h"

namespace scenes::evolution::views {

namespace {

using common::util::AreaLayer;
using core::texture::TextureFactory;

constexpr float PIXEL_SCALE = 4;
constexpr float GROUND_Y = 720;
constexpr float CAGE_X = 320;
constexpr float SHAKE = 10;
const platform::Rect BAND{0, 160, 640, 640};
// Measured in the untrimmed picture and used for each cage form, so that the cage keeps its place
// when it evolves.
const platform::Point CAGE_ANCHOR{20, 40};

TextureFactory& chara() {
    return TextureFactory::getInstance("chara");
}

// Where the untrimmed picture's top-left corner lies in the region's pixels.
platform::Point trimOffset(const std::string& region) {
    const auto frame = chara().getFrame(region);
    return frame ? platform::Point{frame->x, frame->y} : platform::Point{};
}

}  // namespace

EvolutionFieldView::EvolutionFieldView(const std::string& area, const std::string& boss)
    : _band(std::make_shared<platform::DisplayObjectContainer>()),
      _cover(std::make_shared<platform::Quad>(640, 960, 0x000000)),
      _cageForm(boss) {
    setupModal(1);
    _band->setClipRect(BAND);
    addChild(_band);
    const auto& backdrop = TextureFactory::getInstance("adventure_" + area);
    if (auto distant = AreaLayer::still(backdrop, area + "_distantview")) _band->addChild(distant);
    for (const char* layer : {"_background", "_land"}) {
        if (auto strip = AreaLayer::strip(backdrop, area + layer)) _band->addChild(strip);
    }
    // The negative horizontal scale mirrors the fairy about its pivot. As the pivot is at the
    // centre, it still stands at x 200.
    _fairy = figure("fairy03_1", bottomCentre("fairy03_1"), -PIXEL_SCALE, 200);
    _player = figure("chara_101_move1", bottomCentre("chara_101_move1"), PIXEL_SCALE, 440);
    _cage = figure(boss, CAGE_ANCHOR, PIXEL_SCALE, CAGE_X);
    if (auto foreground = AreaLayer::strip(backdrop, area + "_foreground")) _band->addChild(foreground);
    addChild(_cover);
}

// Uses the untrimmed size where the region has a frame, otherwise the region's own. Rounding down
// keeps the pivot on a whole pixel: a width of 21 gives 10.
platform::Point EvolutionFieldView::bottomCentre(const std::string& region) const {
    const auto frame = chara().getFrame(region);
    const platform::Rect size = frame ? *frame : chara().getRegion(region);
    return {std::floor(size.width / 2), size.height};
}

platform::SliceImagePtr EvolutionFieldView::figure(const std::string& region, platform::Point anchor,
                                                   float scaleX, float x) {
    if (!chara().hasRegion(region)) Logger::error("evolution: the atlas chara has no " + region);
    // A missing region slices nothing, so the figure is simply not drawn.
    auto image = std::make_shared<platform::SliceImage>(chara().texture(), chara().getRegion(region),
                                                        platform::Smoothing::Nearest);
    const platform::Point trim = trimOffset(region);
    // A frame at -3, -5 turns the cage's anchor 20, 40 into the pivot 17, 35.
    image->setPivot(anchor.x + trim.x, anchor.y + trim.y);
    image->setScaleX(scaleX);
    image->setScaleY(PIXEL_SCALE);
    image->setPosition(x, GROUND_Y);
    _band->addChild(image);
    return image;
}

void EvolutionFieldView::shakeCage(double r) {
    // SHAKE is the whole width of the movement: r = 0 gives x 315, r = 0.5 gives 320, and r close
    // to 1 stays just under 325. Each draw starts from CAGE_X, so the offsets do not add up.
    _cage->setX(CAGE_X + static_cast<float>(SHAKE * r - SHAKE / 2));
}

void EvolutionFieldView::switchCage() {
    // Goes one form further on each call, so it must run once per evolution.
    _cageForm = models::EvolutionModel::evolvedForm(_cageForm);
    if (!chara().hasRegion(_cageForm)) Logger::error("evolution: the atlas chara has no " + _cageForm);
    const platform::Point trim = trimOffset(_cageForm);
    _cage->slice(chara().getRegion(_cageForm));
    // The new region may be trimmed differently, and with the old pivot the cage would jump.
    _cage->setPivot(CAGE_ANCHOR.x + trim.x, CAGE_ANCHOR.y + trim.y);
}

void EvolutionFieldView::lightenCover() {
    _cover->setColor(0xFFFFFF);
}

}  // namespace scenes::evolution::views
