#pragma once

#include "scenes/narrative/PictureMediator.h"
#include "scenes/opening/events/OpeningEvent.h"
#include "scenes/opening/models/OpeningModel.h"

namespace scenes::opening::views {

// Shows the opening's still and finalizes the opening when it is removed.
class OpeningMediator final : public narrative::PictureMediator<events::OpeningEvent, models::OpeningModel> {
};

}  // namespace scenes::opening::views
