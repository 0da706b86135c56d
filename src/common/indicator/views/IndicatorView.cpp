/*
 * Draws a ring of dots with graded alpha around the game centre and makes it seem to turn: the
 * dots stay in place while each update() moves the alphas on by one dot. IndicatorMediator calls
 * update() from its timer.
 */
#include "common/indicator/views/IndicatorView.h"

#include <cmath>
#include <numbers>

#include "ScreenUtil.h"
#include "common/util/CentredImage.h"
#include "platform/display/SliceImage.h"

namespace common::indicator::views {

namespace {
constexpr float BACKDROP_ALPHA = 0.01f;
// Each dot behind the brightest is this much fainter.
constexpr float FADE_STEP = 0.05f;
}  // namespace

IndicatorView::IndicatorView() {
    setupModal(BACKDROP_ALPHA);
    auto ring = std::make_shared<platform::DisplayObjectContainer>();
    ring->setPosition(ScreenUtil::gameCenter().x, ScreenUtil::gameCenter().y);
    addChild(ring);
    for (int i = 0; i < DOT_COUNT; ++i) {
        // Dot 0 is right of the centre; the dots run counter-clockwise on the screen.
        const double angle = -2 * std::numbers::pi * i / DOT_COUNT;
        auto dot = util::centredImage(*_common, "indicator", platform::Smoothing::Linear);
        dot->setPosition(static_cast<float>(RADIUS * std::cos(angle)),
                         static_cast<float>(RADIUS * std::sin(angle)));
        dot->setAlpha(0.999f - FADE_STEP * static_cast<float>(i));
        ring->addChild(dot);
        _dots[i] = std::move(dot);
    }
}

void IndicatorView::update() {
    // Wraps at DOT_COUNT, so the counter stays a valid offset however long the indicator runs.
    _counter = (_counter + 1) % DOT_COUNT;
    for (int i = 0; i < DOT_COUNT; ++i) {
        // The dot for which the sum wraps to 0 is the brightest. With the counter at 1 that is the
        // last dot, at 2 the one before it, so the bright spot runs clockwise, against the dot
        // order.
        _dots[i]->setAlpha(1 - FADE_STEP * static_cast<float>((_counter + i) % DOT_COUNT));
    }
}

}  // namespace common::indicator::views
