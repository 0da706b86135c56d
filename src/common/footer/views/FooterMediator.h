#pragma once

#include "common/footer/views/FooterView.h"
#include "core/BaseMediator.h"

namespace common::footer::views {

// A tap on the footer banner opens the game's store page in the system browser, without a sound.
class FooterMediator final : public core::BaseMediator<FooterView> {
  public:
    void onRegister() override;
};

}  // namespace common::footer::views
