#pragma once

#include "scenes/ending/events/EndingEvent.h"
#include "scenes/ending/models/EndingModel.h"
#include "scenes/narrative/PictureMediator.h"

namespace scenes::ending::views {

// Takes the bars off, starts the music, shows the ending's still and finalizes the ending when it is
// removed.
class EndingMediator final : public narrative::PictureMediator<events::EndingEvent, models::EndingModel> {};

}  // namespace scenes::ending::views
