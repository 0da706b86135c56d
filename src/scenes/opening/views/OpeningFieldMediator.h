#pragma once

#include "scenes/narrative/PictureFieldMediator.h"
#include "scenes/opening/models/OpeningModel.h"

namespace scenes::opening::views {

// Uncovers the opening's still, plays its music and runs its two scripts.
class OpeningFieldMediator final : public narrative::PictureFieldMediator {
  public:
    OpeningFieldMediator() : PictureFieldMediator(models::OpeningModel::story()) {}
};

}  // namespace scenes::opening::views
