#pragma once

#include "common/ui/TapGuard.h"
#include "core/BaseMediator.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TouchEvent.h"

namespace popup::book::views {

// The base of the book's row mediators: a tap on the row (told from a drag of the list by the tap
// guard) runs `processTouch`; the row's view is released when it leaves.
template <class ItemView>
class BaseListItemMediator : public core::BaseMediator<ItemView> {
  public:
    void onRemove() override { this->view().dispose(); }

  protected:
    void listenToTaps(platform::DisplayObject& target) {
        target.addTouchListener([this](platform::TouchEvent& touch) { onTouch(touch); });
    }
    void onTouch(platform::TouchEvent& touch) {
        if (_guard.onTouch(touch.phase(), touch.getLocation(&this->context().contextView()))) processTouch();
    }
    virtual void processTouch() = 0;

  private:
    common::ui::TapGuard _guard;
};

}  // namespace popup::book::views
