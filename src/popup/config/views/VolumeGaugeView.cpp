/*
 * Converts between finger position, volume and lit bars, and draws the gauge. A touch's x becomes
 * a volume through volumeAt, barsFor turns that into a count, and update lights the bars. The bars
 * and the touch area exist only after setContainer, so update and touchArea must wait for it.
 */
#include "popup/config/views/VolumeGaugeView.h"

#include <algorithm>
#include <cmath>

#include "core/texture/TextureFactory.h"
#include "popup/config/views/RowLabel.h"

namespace popup::config::views {

namespace {
constexpr float LABEL_WIDTH = 100;
// Nearly invisible, yet it catches touches (alpha does not matter for hit tests).
constexpr float TOUCH_ALPHA = 0.01f;

// "gauge_bar_" and n in two digits.
std::string barRegion(int n) {
    return "gauge_bar_" + std::string(n < 10 ? "0" : "") + std::to_string(n);
}
}  // namespace

double VolumeGaugeView::volumeAt(float x) {
    // x = 250 gives 0.5; -20 gives 0, and 510, still on the touch area, gives 1.
    return std::clamp(static_cast<double>(x) / FULL_SCALE, 0.0, 1.0);
}

int VolumeGaugeView::barsFor(double volume) {
    // Rounded down, so the last bar lights only at full volume: 0.5 gives 13 bars, 0.99 gives 25
    // and 0.03 none.
    return static_cast<int>(std::floor(std::clamp(volume, 0.0, 1.0) * BAR_COUNT));
}

// The image layer goes unused, because the bars are the gauge's own children.
void VolumeGaugeView::setContainer(platform::DisplayObjectContainer&,
                                   platform::DisplayObjectContainer& texts) {
    texts.addChild(rowLabel(_label, LABEL_WIDTH, x(), y()));
    setupBar();
    setupTouchArea();
}

void VolumeGaugeView::setupBar() {
    const auto& atlas = core::texture::TextureFactory::getInstance("config");
    // Region 00 is the dark bar that all places share; 01 to 26 are the lit ones, each for its own
    // place.
    _unlitRegion = atlas.getRegion(barRegion(0));
    for (int n = 1; n <= BAR_COUNT; ++n) {
        // Both vectors grow here, so this runs once per gauge; bar n is kept at index n - 1.
        _litRegions.push_back(atlas.getRegion(barRegion(n)));
        auto bar = std::make_shared<platform::SliceImage>(atlas.texture(), _unlitRegion,
                                                          platform::Smoothing::Nearest);
        bar->setX(BAR_SPACING * static_cast<float>(n - 1));
        bar->setTouchable(false);
        addChild(bar);
        _bars.push_back(std::move(bar));
    }
}

void VolumeGaugeView::setupTouchArea() {
    _touchArea = std::make_shared<platform::Quad>(TOUCH_WIDTH, TOUCH_HEIGHT, 0xFFFFFF);
    _touchArea->setAlpha(TOUCH_ALPHA);
    // Added after the bars, so it lies over them and takes the touches for the whole row.
    addChild(_touchArea);
}

void VolumeGaugeView::update(int count) {
    for (int n = 1; n <= BAR_COUNT; ++n) {
        // A count of 0 darkens every bar, and one above BAR_COUNT simply lights them all.
        _bars[n - 1]->slice(n <= count ? _litRegions[n - 1] : _unlitRegion);
    }
}

}  // namespace popup::config::views
