/*
 * Defines the two event types by which ConfigCommand tells opening the popup from closing it.
 */
#pragma once

#include "framework/Event.h"

namespace popup::config::events {

// Opens and closes the config popup.
class ConfigEvent final : public framework::EventOf<ConfigEvent> {
  public:
    static inline const framework::EventType OPEN = framework::eventType<ConfigEvent>("open");
    // ConfigCommand maps this type on OPEN and unmaps it again on CLOSE.
    static inline const framework::EventType CLOSE = framework::eventType<ConfigEvent>("close");

    using EventOf::EventOf;
};

}  // namespace popup::config::events
