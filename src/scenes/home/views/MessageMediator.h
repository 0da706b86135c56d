#pragma once

#include "scenes/home/views/MessageView.h"
#include "scenes/home/views/OverlayMediator.h"

namespace scenes::home::views {

// A heroine message stays for ten seconds of ticks and is gone.
class MessageMediator final : public OverlayMediator<MessageView> {
  protected:
    platform::Timeline animation() override;
};

}  // namespace scenes::home::views
