#include "common/tutorial/views/TutorialMediator.h"

#include "common/tutorial/events/TutorialDisplayEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/events/TutorialResponseEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "events/GameLoopEvent.h"
#include "models/TutorialDataModel.h"
#include "platform/display/TouchEvent.h"

namespace common::tutorial::views {

using events::TutorialDisplayEvent;
using events::TutorialEvent;
using events::TutorialResponseEvent;

namespace {

// Byte ends of the UTF-16 units of a UTF-8 text: one unit for a character of the basic plane, two
// (both ending after the character) for one beyond it.
void measureUnits(const std::string& text, std::vector<std::size_t>& ends) {
    ends.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        at = std::min(text.size(), at + length);
        ends.push_back(at);
        if (length == 4) ends.push_back(at);
    }
}

}  // namespace

void TutorialMediator::onRegister() {
    _runId = inject<models::TutorialModel>().runId();
    view().addTouchListener([this](platform::TouchEvent& touch) {
        if (touch.phase() == platform::TouchPhase::Ended) onTouchEnded();
    });
    addCleanup([view = viewShared()] { view->removeTouchListeners(); });
    addContextListener<TutorialResponseEvent>(
        TutorialResponseEvent::NEXT, [this](const TutorialResponseEvent& next) {
            if (!isNewest()) return;
            const auto* line = inject<::models::TutorialDataModel>().getDataById(next.id());
            if (!line) return;
            view().update(*line);
            view().setTouchable(true);
            beginLine();
        });
    addContextListener(TutorialDisplayEvent::SHOW, [this](const framework::Event&) {
        if (isNewest()) view().setVisible(true);
    });
    addContextListener(TutorialDisplayEvent::HIDE, [this](const framework::Event&) {
        if (isNewest()) view().setVisible(false);
    });
    addContextListener(TutorialDisplayEvent::SKIP, [this](const framework::Event&) {
        if (isNewest()) view().removeFromParent();
    });
    beginLine();
}

void TutorialMediator::onRemove() {
    stopTyping();
    inject<models::TutorialModel>().cancelPendingStep(_runId);
    view().dispose();
}

bool TutorialMediator::isNewest() const {
    return inject<models::TutorialModel>().runId() == _runId;
}

void TutorialMediator::beginLine() {
    measureUnits(view().data().message, _unitEnds);
    _shownUnits = 0;
    startTyping();
}

void TutorialMediator::startTyping() {
    if (_tickListener) return;
    _tickListener =
        context().bus().addListener(::events::GameLoopEvent::UPDATE, [this](const auto&) { onTick(); });
}

void TutorialMediator::stopTyping() {
    if (!_tickListener) return;
    context().bus().removeListener(_tickListener);
    _tickListener = 0;
}

void TutorialMediator::onTick() {
    if (_shownUnits >= _unitEnds.size()) {
        stopTyping();
        return;
    }
    showTyped(++_shownUnits);
}

void TutorialMediator::showTyped(std::size_t units) {
    _shown.assign(view().data().message, 0, units == 0 ? 0 : _unitEnds[units - 1]);
    view().updateMessage(_shown);
}

void TutorialMediator::onTouchEnded() {
    if (_tickListener) {  // still typing: a tap only completes the text
        _shownUnits = _unitEnds.size();
        showTyped(_shownUnits);
        stopTyping();
        return;
    }
    const auto& line = view().data();
    if (line.isNext()) {
        view().setTouchable(false);
        dispatch(TutorialEvent(TutorialEvent::NEXT, line.value));
    } else if (line.isComplete()) {
        const std::string completed = line.value;
        const std::string started = inject<models::TutorialModel>().startId();
        dispatch(TutorialEvent(TutorialEvent::COMPLETE, completed));
        dispatch(TutorialResponseEvent(TutorialResponseEvent::COMPLETE, started));
        view().removeFromParent();
    } else {
        // A line with no known action cannot go on: close it like a finished script rather than hang.
        dispatch(TutorialResponseEvent(TutorialResponseEvent::COMPLETE,
                                       inject<models::TutorialModel>().startId()));
        view().removeFromParent();
    }
}

}  // namespace common::tutorial::views
