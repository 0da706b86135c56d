#pragma once

#include "scenes/narrative/CaptionMessageEventOf.h"

namespace scenes::epilogue::events {

// The epilogue's captions.
class EpilogueMessageEvent final : public narrative::CaptionMessageEventOf<EpilogueMessageEvent> {
  public:
    using CaptionMessageEventOf::CaptionMessageEventOf;
};

}  // namespace scenes::epilogue::events
