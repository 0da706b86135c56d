#pragma once

#include <memory>
#include <string>

#include "core/BaseModel.h"

namespace platform {
class DisplayObjectContainer;
}
namespace common::alert::view {
class AlertView;
}

namespace common::alert::model {

// The one alert that may be open.
class AlertModel final : public core::BaseModel {
  public:
    // Adds a new alert to `target`; ignored while one is open.
    void open(platform::DisplayObjectContainer& target, const std::string& title, const std::string& message,
              double modalAlpha);
    // Takes the open alert away; nothing happens when none is open.
    void close();
    bool isOpen() const { return _view != nullptr; }

  private:
    std::shared_ptr<view::AlertView> _view;
};

}  // namespace common::alert::model
