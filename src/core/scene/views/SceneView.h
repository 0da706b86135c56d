#pragma once

#include <functional>
#include <memory>

#include "common/footer/views/FooterView.h"
#include "common/header/views/HeaderView.h"
#include "core/BaseView.h"
#include "platform/time/Timeline.h"

namespace core::scene::views {

// The stage every scene is shown on: the container of the current scene's root view (clipped to the
// design screen), the bars and script overlays above it, and the black cover that hides each change.
// The fades are built here and run by the caller on the display clock.
class SceneView final : public BaseView {
  public:
    static constexpr double LIGHTEN_TIME = 0.1;

    SceneView();

    // Puts the cover on top of every child and fades it in to full black over `time` seconds, then
    // calls `callback`. A cover still clearing from the last change darkens on from where it stands,
    // at the same pace.
    platform::Timeline darken(std::function<void()> callback, double time);
    // Fades the cover out over 0.1 s, takes it away and then calls `callback`.
    platform::Timeline lighten(std::function<void()> callback = {});

    platform::DisplayObjectContainer& container() const { return *_container; }
    // The bars, made once and shown only while they are in the tree.
    const std::shared_ptr<common::header::views::HeaderView>& header() const { return _header; }
    const std::shared_ptr<common::footer::views::FooterView>& footer() const { return _footer; }
    // The cover while it is in the tree, else null.
    platform::DisplayObject* cover() const;

  private:
    std::shared_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<common::header::views::HeaderView> _header;
    std::shared_ptr<common::footer::views::FooterView> _footer;
};

}  // namespace core::scene::views
