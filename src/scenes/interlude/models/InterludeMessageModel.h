#pragma once

#include "scenes/interlude/events/InterludeMessageEvent.h"
#include "scenes/narrative/CaptionMessageModel.h"

namespace scenes::interlude::models {

// The interlude's current caption row, from "interlude_001" on.
class InterludeMessageModel final : public narrative::CaptionMessageModel<events::InterludeMessageEvent> {
  public:
    static inline const std::string FIRST_ID = "interlude_001";

    InterludeMessageModel() : CaptionMessageModel(FIRST_ID) {}
};

}  // namespace scenes::interlude::models
