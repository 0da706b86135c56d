#pragma once

#include <memory>

#include "common/header/views/ExpView.h"
#include "common/header/views/GoldView.h"
#include "core/BaseView.h"
#include "platform/display/SliceImage.h"

namespace common::header::views {

// The bar at the top of the scenes that show it: level, EXP gauge and EXP still needed, gold, the
// profile picture and the button that opens the config popup. Images lie in one layer, texts in a layer
// above. Made once for the whole run; hiding it only takes it out of the tree.
class HeaderView final : public core::BaseView {
  public:
    HeaderView();

    platform::SliceImage& configButton() const { return *_configButton; }
    platform::SliceImage& profileButton() const { return *_profileButton; }
    ExpView& expView() const { return *_expView; }
    GoldView& goldView() const { return *_goldView; }

  private:
    std::shared_ptr<platform::DisplayObjectContainer> _imageLayer;
    std::shared_ptr<platform::DisplayObjectContainer> _textLayer;
    platform::SliceImagePtr _bar;
    std::shared_ptr<ExpView> _expView;
    platform::SliceImagePtr _profileButton;
    platform::SliceImagePtr _configButton;
    std::shared_ptr<GoldView> _goldView;
};

}  // namespace common::header::views
