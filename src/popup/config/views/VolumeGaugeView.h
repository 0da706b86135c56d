#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BaseView.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"

namespace popup::config::views {

// A volume gauge of the config window: a row of bars, lit from the left up to the volume, under a
// nearly invisible touch area that the finger slides along. Its label goes into the window's text layer.
class VolumeGaugeView : public core::BaseView {
  public:
    static constexpr int BAR_COUNT = 26;
    static constexpr float BAR_SPACING = 20;
    // The touch travel from silence to full volume.
    static constexpr float FULL_SCALE = 500;
    static constexpr float TOUCH_WIDTH = 516;
    static constexpr float TOUCH_HEIGHT = 60;

    // The volume that a touch at `x` from the gauge's origin sets, 0 to 1.
    static double volumeAt(float x);
    // How many bars show a volume.
    static int barsFor(double volume);

    // Puts the label into `texts`, then builds the bars and the touch area; the origin is set before.
    void setContainer(platform::DisplayObjectContainer& images, platform::DisplayObjectContainer& texts);
    // Lights bars 1 to `count` and darkens the rest.
    void update(int count);
    platform::Quad& touchArea() const { return *_touchArea; }
    // Bar n, from 1 at the left.
    const platform::SliceImage& bar(int n) const { return *_bars.at(n - 1); }

  protected:
    explicit VolumeGaugeView(std::string label) : _label(std::move(label)) {}

  private:
    void setupBar();
    void setupTouchArea();

    std::string _label;
    std::vector<platform::SliceImagePtr> _bars;
    std::vector<platform::Rect> _litRegions;
    platform::Rect _unlitRegion;
    std::shared_ptr<platform::Quad> _touchArea;
};

}  // namespace popup::config::views
