#pragma once

#include "common/header/views/HeaderView.h"
#include "core/BaseMediator.h"

namespace common::header::views {

// The header's config button: it takes touches once the home tutorial "stage01_201" is done and while
// the EXP bar is not full (checked when shown and after every scene change), and whenever the home
// screen says so; a tap opens the config popup.
class HeaderMediator final : public core::BaseMediator<HeaderView> {
  public:
    static inline const char* const CONFIG_TUTORIAL = "stage01_201";

    void onRegister() override;

  private:
    void checkConfigButton();
    void setConfigButtonEnabled(bool enabled);
};

}  // namespace common::header::views
