#pragma once

#include "scenes/ending/models/EndingModel.h"
#include "scenes/narrative/PictureFieldMediator.h"

namespace scenes::ending::views {

// Uncovers the ending's still and runs its script (the music has been started by the root).
class EndingFieldMediator final : public narrative::PictureFieldMediator {
  public:
    EndingFieldMediator() : PictureFieldMediator(models::EndingModel::story()) {}
};

}  // namespace scenes::ending::views
