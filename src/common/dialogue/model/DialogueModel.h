#pragma once

#include <memory>
#include <string>

#include "common/dialogue/event/DialogueEvent.h"
#include "core/BaseModel.h"

namespace common::dialogue::view {
class DialogueView;
}

namespace common::dialogue::model {

// The one dialogue that may be open, with its own copy of the caller's buttons.
class DialogueModel final : public core::BaseModel {
  public:
    // Adds a new dialogue to `target`; ignored while one is open.
    void open(platform::DisplayObjectContainer& target, double w, double h, const std::string& title,
              std::shared_ptr<platform::DisplayObjectContainer> body,
              const event::DialogueEvent::ButtonList& buttonList, double modalAlpha);
    // Takes the open dialogue away and forgets its buttons; nothing happens when none is open.
    void close();

    // The button at `index` of the open dialogue, or null.
    const DialogueButtonData* getDialogueButtonDataAt(std::size_t index) const;
    bool isOpen() const { return _view != nullptr; }

  private:
    std::shared_ptr<view::DialogueView> _view;
    event::DialogueEvent::ButtonList _buttonList;
};

}  // namespace common::dialogue::model
