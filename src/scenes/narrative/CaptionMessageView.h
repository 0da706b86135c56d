#pragma once

#include <memory>
#include <string>

#include "core/BaseView.h"

namespace platform {
class TextField;
}

namespace scenes::narrative {

// One caption: white text centred on the middle of the screen, transparent until it is faded in, and
// never touchable.
class CaptionMessageView : public core::BaseView {
  public:
    static constexpr float WIDTH = 600;
    static constexpr float HEIGHT = 100;

    CaptionMessageView();

    void updateMessage(const std::string& text);
    const std::shared_ptr<platform::TextField>& message() const { return _message; }

  protected:
    void onDispose() override;

  private:
    std::shared_ptr<platform::TextField> _message;
};

}  // namespace scenes::narrative
