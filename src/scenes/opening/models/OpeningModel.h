#pragma once

#include "scenes/narrative/PictureModel.h"

namespace scenes::opening::models {

// The opening's visits: the introduction of a first run, two scripts over the still of the castle,
// then home.
class OpeningModel final : public narrative::PictureModel {
  public:
    static const narrative::PictureStory& story();

    OpeningModel() : PictureModel(story()) {}

  protected:
    std::shared_ptr<narrative::PictureSkipButtonView> makeSkipButton() const override;
};

}  // namespace scenes::opening::models
