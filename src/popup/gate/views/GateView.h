#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/BaseView.h"
#include "models/data/AreaData.h"
#include "platform/display/ScrollContainer.h"
#include "platform/display/SliceImage.h"
#include "platform/time/TweenHandle.h"
#include "popup/gate/views/GateItemView.h"

namespace platform {
class Juggler;
}

namespace popup::gate::views {

// The gate window: under its heading, a framed list of the expedition areas that scrolls, and the close
// button below. During the first expedition's lesson an arrow bobs over the list.
class GateView final : public core::BaseView {
  public:
    // The list's box on the screen.
    static constexpr float LIST_X = 20;
    static constexpr float LIST_Y = 207;
    static constexpr float LIST_WIDTH = 600;
    static constexpr float LIST_HEIGHT = 502;
    static constexpr float ROW_SPACING = 145;
    // The arrow's foot, and how far up it glides.
    static constexpr float ARROW_X = 320;
    static constexpr float ARROW_Y = 487;
    static constexpr float ARROW_RISE = 30;

    GateView();

    // One row per area, in the list's order.
    void createList(const std::deque<::models::data::AreaData>& list);
    // Starts the arrow's endless bobbing on the display clock.
    void showArrow(platform::Juggler& juggler);
    void hideArrow();
    void lockScroll();

    platform::SliceImage& closeButton() const { return *_closeButton; }
    platform::ScrollContainer& list() const { return *_list; }
    const std::vector<std::shared_ptr<GateItemView>>& rows() const { return _rows; }
    // Whether some row can be chosen.
    bool hasOpenRow() const;
    // The arrow while it is shown, or null.
    const platform::SliceImage* arrow() const { return _arrow->parent() ? _arrow.get() : nullptr; }

  protected:
    void onDispose() override;

  private:
    platform::SliceImagePtr _closeButton;
    platform::SliceImagePtr _arrow;
    platform::TweenHandle _arrowLoop;
    std::shared_ptr<platform::ScrollContainer> _list;
    std::vector<std::shared_ptr<GateItemView>> _rows;
};

}  // namespace popup::gate::views
