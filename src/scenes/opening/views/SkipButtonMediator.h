#pragma once

#include "scenes/narrative/PictureSkipButtonMediator.h"
#include "scenes/opening/models/OpeningModel.h"

namespace scenes::opening::views {

// The opening's skip: ends it as the second script's end would.
class SkipButtonMediator final : public narrative::PictureSkipButtonMediator {
  public:
    SkipButtonMediator() : PictureSkipButtonMediator(models::OpeningModel::story()) {}
};

}  // namespace scenes::opening::views
