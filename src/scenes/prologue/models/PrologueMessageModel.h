#pragma once

#include "scenes/narrative/CaptionMessageModel.h"
#include "scenes/prologue/events/PrologueMessageEvent.h"

namespace scenes::prologue::models {

// The prologue's current caption row, from "prologue_001" on.
class PrologueMessageModel final : public narrative::CaptionMessageModel<events::PrologueMessageEvent> {
  public:
    static inline const std::string FIRST_ID = "prologue_001";

    PrologueMessageModel() : CaptionMessageModel(FIRST_ID) {}
};

}  // namespace scenes::prologue::models
