#pragma once

#include "scenes/narrative/PictureModel.h"

namespace scenes::ending::models {

// The ending's visits: after the last story of the game, one script over the still of the castle, then
// the epilogue.
class EndingModel final : public narrative::PictureModel {
  public:
    static const narrative::PictureStory& story();

    EndingModel() : PictureModel(story()) {}

  protected:
    std::shared_ptr<narrative::PictureSkipButtonView> makeSkipButton() const override;
};

}  // namespace scenes::ending::models
