#pragma once

#include "scenes/ending/models/EndingModel.h"
#include "scenes/narrative/PictureSkipButtonMediator.h"

namespace scenes::ending::views {

// The ending's skip: ends it as its script's end would.
class SkipButtonMediator final : public narrative::PictureSkipButtonMediator {
  public:
    SkipButtonMediator() : PictureSkipButtonMediator(models::EndingModel::story()) {}
};

}  // namespace scenes::ending::views
