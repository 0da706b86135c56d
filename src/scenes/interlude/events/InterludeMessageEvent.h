#pragma once

#include "scenes/narrative/CaptionMessageEventOf.h"

namespace scenes::interlude::events {

// The interlude's captions.
class InterludeMessageEvent final : public narrative::CaptionMessageEventOf<InterludeMessageEvent> {
  public:
    using CaptionMessageEventOf::CaptionMessageEventOf;
};

}  // namespace scenes::interlude::events
