/*
 * Keeps at most one dialogue at a time. open() builds the view and hangs it on the target, close()
 * detaches it, and the button list held in between answers the index lookups of DialogueMediator.
 */
#include "common/dialogue/model/DialogueModel.h"

#include "Logger.h"
#include "common/dialogue/view/DialogueView.h"

namespace common::dialogue::model {

void DialogueModel::open(platform::DisplayObjectContainer& target, double w, double h,
                         const std::string& title, std::shared_ptr<platform::DisplayObjectContainer> body,
                         const event::DialogueEvent::ButtonList& buttonList, double modalAlpha) {
    if (_view) {
        Logger::warning("dialogue \"" + title + "\" not opened: another dialogue is open");
        return;
    }
    // Filled before the view joins the tree, so a lookup made from then on finds its button.
    _buttonList = buttonList;
    _view = std::make_shared<view::DialogueView>(w, h, title, std::move(body), _buttonList, modalAlpha);
    target.addChild(_view);
}

void DialogueModel::close() {
    if (!_view) return;
    // Forgotten first: a mediator running as the view leaves may already ask for the next dialogue.
    auto closing = std::move(_view);
    _buttonList.clear();
    closing->removeFromParent();
}

const DialogueButtonData* DialogueModel::getDialogueButtonDataAt(std::size_t index) const {
    return index < _buttonList.size() ? &_buttonList[index] : nullptr;
}

}  // namespace common::dialogue::model
