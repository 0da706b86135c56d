#pragma once

#include "scenes/interlude/models/InterludeMessageModel.h"
#include "scenes/narrative/CaptionMessageCommand.h"

namespace scenes::interlude::controllers {

// The interlude's NEXT: on to the next caption row.
class InterludeMessageCommand final : public narrative::CaptionMessageCommand<models::InterludeMessageModel> {
};

}  // namespace scenes::interlude::controllers
