#pragma once

#include <memory>
#include <string>

#include "core/BaseModel.h"
#include "scenes/narrative/PictureStory.h"

namespace platform {
class DisplayObjectContainer;
}

namespace scenes::narrative {

class PictureSkipButtonView;

// The visits of a picture scene: loads its atlases (its own, the script overlay's and the figures its
// scripts show) behind the busy indicator, with the scene's skip button waiting hidden on top of the
// whole game, and reports the scene ready; at the end takes the button away and lets go of the atlases.
class PictureModel : public core::BaseModel {
  public:
    static inline const std::string AREA = "event_30100";

    void init(platform::DisplayObjectContainer& root);
    void dispose(platform::DisplayObjectContainer& root);
    // The region of "background_event" that the scene shows.
    const std::string& area() const { return AREA; }
    const PictureStory& story() const { return _story; }

  protected:
    explicit PictureModel(const PictureStory& story) : _story(story) {}
    // A new skip button of the scene's own class.
    virtual std::shared_ptr<PictureSkipButtonView> makeSkipButton() const = 0;

  private:
    std::vector<std::string> atlasList() const;
    bool skipShown() const;

    const PictureStory& _story;
    std::shared_ptr<PictureSkipButtonView> _skipButton;
};

}  // namespace scenes::narrative
