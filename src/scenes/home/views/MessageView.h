#pragma once

#include <memory>
#include <string>

#include "core/BaseView.h"

namespace platform {
class SliceImage;
class TextField;
}  // namespace platform

namespace scenes::home::views {

// One idle line of the heroine: her face in a frame below the header and the line in a balloon to its
// right.
class MessageView final : public core::BaseView {
  public:
    explicit MessageView(const std::string& message);

    const std::shared_ptr<platform::TextField>& text() const { return _text; }

  private:
    std::shared_ptr<platform::SliceImage> _frame;
    std::shared_ptr<platform::SliceImage> _face;
    std::shared_ptr<platform::SliceImage> _balloon;
    std::shared_ptr<platform::TextField> _text;
};

}  // namespace scenes::home::views
