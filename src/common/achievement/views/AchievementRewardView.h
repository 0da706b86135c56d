#pragma once

#include <memory>
#include <string>

#include "core/BaseView.h"

namespace platform {
class SliceImage;
class TextField;
}  // namespace platform

namespace common::achievement::views {

// The short pop-up of a claimed reward: a dark backdrop and a window with the reward's icon and amount,
// centred on the design screen. It starts invisible; its mediator fades it in and out.
class AchievementRewardView final : public core::BaseView {
  public:
    AchievementRewardView(std::string rewardType, int rewardValue);

    const std::shared_ptr<platform::SliceImage>& background() const { return modal(); }
    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return _container; }
    const std::shared_ptr<platform::TextField>& amount() const { return _amount; }

  protected:
    void onDispose() override;

  private:
    std::shared_ptr<platform::SliceImage> image(const std::string& region, float scale) const;

    std::shared_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<platform::TextField> _amount;
};

}  // namespace common::achievement::views
