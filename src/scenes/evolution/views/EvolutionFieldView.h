#pragma once

#include <memory>
#include <string>

#include "core/BaseView.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"

namespace scenes::evolution::views {

// The evolution scene's field: the area's backdrop in its band of the screen, the fairy, the hero and
// the cage standing on it, and a cover over everything that the timeline fades.
class EvolutionFieldView final : public core::BaseView {
  public:
    // `boss` is the cage form before evolving.
    EvolutionFieldView(const std::string& area, const std::string& boss);

    // Puts the cage up to 5 px off its place, by a draw r in [0, 1).
    void shakeCage(double r);
    // Shows the cage's next form.
    void switchCage();
    // Turns the cover white, for the sparkle of the evolution.
    void lightenCover();

    const std::shared_ptr<platform::Quad>& cover() const { return _cover; }
    const platform::SliceImagePtr& cage() const { return _cage; }
    const platform::SliceImagePtr& fairy() const { return _fairy; }
    const platform::SliceImagePtr& player() const { return _player; }
    // The region the cage shows now.
    const std::string& cageForm() const { return _cageForm; }

  private:
    platform::SliceImagePtr figure(const std::string& region, platform::Point anchor, float scaleX, float x);
    platform::Point bottomCentre(const std::string& region) const;

    std::shared_ptr<platform::DisplayObjectContainer> _band;
    platform::SliceImagePtr _fairy, _player, _cage;
    std::shared_ptr<platform::Quad> _cover;
    std::string _cageForm;
};

}  // namespace scenes::evolution::views
