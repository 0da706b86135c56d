#pragma once

#include "scenes/narrative/CaptionMessageEventOf.h"

namespace scenes::prologue::events {

// The prologue's captions.
class PrologueMessageEvent final : public narrative::CaptionMessageEventOf<PrologueMessageEvent> {
  public:
    using CaptionMessageEventOf::CaptionMessageEventOf;
};

}  // namespace scenes::prologue::events
