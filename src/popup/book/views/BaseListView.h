#pragma once

#include <memory>

#include "core/BaseView.h"
#include "platform/display/ScrollContainer.h"

namespace popup::book::views {

// The base of the book's lists: a 600 x 502 scrolling box at (20, 190) of the window, with 20 px of
// room below its content and a thin bar always shown. Rows put their parts into layers shared by the
// whole list, added as one content object.
class BaseListView : public core::BaseView {
  public:
    BaseListView();

  protected:
    // A fresh set of layers for the list's content, back to front, added to the scrolling box.
    std::vector<std::shared_ptr<platform::DisplayObjectContainer>> addLayers(int count);
    void onDispose() override;

    std::shared_ptr<platform::ScrollContainer> _container;
};

}  // namespace popup::book::views
