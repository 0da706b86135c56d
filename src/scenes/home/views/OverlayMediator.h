#pragma once

#include <functional>
#include <memory>

#include "core/BaseMediator.h"
#include "events/GameLoopEvent.h"
#include "platform/time/Timeline.h"

namespace scenes::home::views {

// Base of the home screen's short-lived overlays: the animation it builds on registration is stepped
// once per game tick, so it stands still while the game loop does; the view is disposed on removal.
template <class ViewClass>
class OverlayMediator : public core::BaseMediator<ViewClass> {
  public:
    void onRegister() override {
        _animation = animation();
        this->addContextListener(::events::GameLoopEvent::UPDATE,
                                 [this](const framework::Event&) { _animation.step(); });
    }
    void onRemove() override {
        _animation.kill();
        this->view().dispose();
    }

  protected:
    // A tick timeline (seconds count round(s × 60) ticks).
    virtual platform::Timeline animation() = 0;
    // The last step of an animation: the view takes itself off the screen, which ends this mediator.
    std::function<void()> removeView() const {
        return [view = std::weak_ptr<ViewClass>(this->viewShared())] {
            if (auto shown = view.lock()) shown->removeFromParent();
        };
    }

  private:
    platform::Timeline _animation;
};

}  // namespace scenes::home::views
