#pragma once

#include "scenes/epilogue/events/EpilogueMessageEvent.h"
#include "scenes/narrative/CaptionMessageModel.h"

namespace scenes::epilogue::models {

// The epilogue's current caption row, from "epilogue_001" on.
class EpilogueMessageModel final : public narrative::CaptionMessageModel<events::EpilogueMessageEvent> {
  public:
    static inline const std::string FIRST_ID = "epilogue_001";

    EpilogueMessageModel() : CaptionMessageModel(FIRST_ID) {}
};

}  // namespace scenes::epilogue::models
