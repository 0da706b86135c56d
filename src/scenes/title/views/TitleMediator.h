#pragma once

#include <optional>

#include "core/BaseMediator.h"
#include "platform/display/ListenerList.h"
#include "scenes/title/views/TitleView.h"

namespace scenes::title::views {

// The title's screen: uncovers it through the start-up screen's logos, then plays the title music and
// starts the loading of the game on the first touch of the picture.
class TitleMediator final : public core::BaseMediator<TitleView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    void stopWaitingForTitle();
    void startTitle();
    void onTouchBegan();

    std::optional<platform::ListenerId> _startTitleListener;
};

}  // namespace scenes::title::views
