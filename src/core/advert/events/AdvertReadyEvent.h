#pragma once

#include "framework/Event.h"

namespace core::advert::events {

// A rewarded video has finished loading and can be offered.
class AdvertReadyEvent final : public framework::EventOf<AdvertReadyEvent> {
  public:
    static inline const framework::EventType REWARDED_VIDEO =
        framework::eventType<AdvertReadyEvent>("RewardedVideo");

    using EventOf::EventOf;
};

}  // namespace core::advert::events
