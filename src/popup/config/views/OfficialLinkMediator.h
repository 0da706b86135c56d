#pragma once

#include "core/BaseMediator.h"
#include "popup/config/views/OfficialLinkView.h"

namespace popup::config::views {

// A touch that ends on the link button opens the terms and contact page in the system browser; the
// window stays open.
class OfficialLinkMediator final : public core::BaseMediator<OfficialLinkView> {
  public:
    void onRegister() override;
    void onRemove() override;
};

}  // namespace popup::config::views
