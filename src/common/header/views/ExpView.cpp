/*
 * Places the gauge and the two numbers in layers handed in by the caller, then turns each EXP
 * record into a gauge scale, a remaining amount and a level.
 */
#include "common/header/views/ExpView.h"

#include <algorithm>
#include <string>

#include "common/util/AtlasImage.h"

namespace common::header::views {

namespace {

constexpr float GAUGE_X = 104, GAUGE_Y = 66;
constexpr float EXP_X = 260, EXP_Y = 32, EXP_WIDTH = 130, EXP_HEIGHT = 28;
constexpr float LEVEL_X = 128, LEVEL_Y = 4, LEVEL_WIDTH = 60, LEVEL_HEIGHT = 28, LEVEL_SCALE = 2;
constexpr std::uint32_t WHITE = 0xFFFFFF;

}  // namespace

ExpView::ExpView(platform::DisplayObjectContainer& imageLayer, platform::DisplayObjectContainer& textLayer)
    : _gauge(util::AtlasImage::make(common(), "exp_gauge")),
      _expText(EXP_X, EXP_Y, EXP_WIDTH, EXP_HEIGHT, WHITE, "0"),
      _levelText(
          std::make_shared<platform::TextField>(LEVEL_WIDTH, LEVEL_HEIGHT, "1", "DotGothic24", 0, WHITE)) {
    _gauge->setPosition(GAUGE_X, GAUGE_Y);
    imageLayer.addChild(_gauge);
    _expText.addTo(textLayer);
    _levelText->setHAlign(platform::HAlign::Left);
    _levelText->setWordWrap(false);
    _levelText->setSmoothing(platform::Smoothing::Nearest);
    _levelText->setScale(LEVEL_SCALE);
    _levelText->setPosition(LEVEL_X, LEVEL_Y);
    textLayer.addChild(_levelText);
}

void ExpView::update(const ::models::data::Exp& exp) {
    // Limits current to 0..max, with a negative max counted as 0, because std::clamp needs its
    // lower bound not above its upper one. With current 130 and max 100, shown is 100: the gauge
    // is full and 0 is still needed.
    const std::int64_t shown =
        std::clamp<std::int64_t>(exp.current(), 0, std::max<std::int64_t>(exp.max(), 0));
    // Current 30 of 120 gives a scale of 0.25 and the text "90". A max of 0 or less skips the
    // division and fills the gauge.
    const double ratio = exp.max() > 0 ? static_cast<double>(shown) / static_cast<double>(exp.max()) : 1.0;
    _gauge->setScaleX(static_cast<float>(ratio));
    _expText.setText(std::to_string(std::max<std::int64_t>(exp.max() - shown, 0)));
    _levelText->setText(std::to_string(exp.level()));
}

}  // namespace common::header::views
