#pragma once

#include "framework/Event.h"

namespace core::advert::events {

// Requests to the advertising service: start it, preload a rewarded video, show the preloaded one.
class AdvertAppLovinEvent final : public framework::EventOf<AdvertAppLovinEvent> {
  public:
    static inline const framework::EventType INIT = framework::eventType<AdvertAppLovinEvent>("init");
    static inline const framework::EventType PRELOAD_REWARDED_VIDEO =
        framework::eventType<AdvertAppLovinEvent>("preloadRewardedVideo");
    static inline const framework::EventType SHOW_REWARDED_VIDEO =
        framework::eventType<AdvertAppLovinEvent>("showRewardedVideo");

    using EventOf::EventOf;
};

}  // namespace core::advert::events
