#include "common/dialogue/view/DialogueMediator.h"

#include "common/dialogue/model/DialogueModel.h"
#include "common/util/PopIn.h"
#include "platform/display/TouchEvent.h"
#include "platform/time/Juggler.h"

namespace common::dialogue::view {

void DialogueMediator::onRegister() {
    _popIn = inject<platform::Juggler>().add(util::popIn(view().container()));
    view().buttonContainer().addTouchListener([this](platform::TouchEvent& event) { onButtonTouch(event); });
}

void DialogueMediator::onRemove() {
    _popIn.kill();
    // The window goes with everything in it, the caller's body too.
    view().dispose();
}

void DialogueMediator::onButtonTouch(platform::TouchEvent& event) {
    if (event.phase() != platform::TouchPhase::Ended) return;
    const platform::DisplayObject* target = event.target();
    auto& buttons = view().buttonContainer();
    if (!target || target->parent() != &buttons) return;
    const model::DialogueButtonData* button = inject<model::DialogueModel>().getDialogueButtonDataAt(
        static_cast<std::size_t>(buttons.getChildIndex(*target)));
    if (!button) return;
    // A copy: the function usually closes the dialogue, which drops the button it belongs to.
    const auto func = button->func();
    if (func) func();
}

}  // namespace common::dialogue::view
