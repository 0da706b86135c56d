#pragma once

#include <memory>
#include <string>

#include "common/dialogue/event/DialogueEvent.h"
#include "core/BaseView.h"

namespace common::dialogue::view {

// The dialogue: a black backdrop, and at the screen centre the window with the title on its plate, the
// row of buttons (left to right in list order, centred under the window) and the caller's body drawn
// over them with its origin at the window's centre.
class DialogueView final : public core::BaseView {
  public:
    DialogueView(double w, double h, const std::string& title,
                 std::shared_ptr<platform::DisplayObjectContainer> body,
                 const event::DialogueEvent::ButtonList& buttonList, double modalAlpha);

    // The centred content, which the pop-in animates.
    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return _container; }
    // The button images in list order, and nothing else.
    platform::DisplayObjectContainer& buttonContainer() const { return *_buttonContainer; }

  private:
    std::shared_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<platform::DisplayObjectContainer> _buttonContainer;
};

}  // namespace common::dialogue::view
