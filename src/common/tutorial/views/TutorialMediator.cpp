/*
 * Drives one script overlay: it types the current line tick by tick, turns taps into script
 * requests and reacts to the model's answers. A tap on a finished line asks for the next one, and
 * the NEXT response brings it back here to be shown and typed. Overlays can overlap briefly, so
 * each keeps the run id it was registered under and obeys display events only while that run is
 * the newest.
 */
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

void TutorialMediator::onRegister() {
    // TutorialModel::start() raises the id before it dispatches START, so an overlay registered in
    // answer to START reads its own run.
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
            // Undoes the lock set when the tap asked for this line.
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
    // Has no effect once a newer script has started, because the model compares the run ids; the
    // newer run stays open.
    inject<models::TutorialModel>().closeRun(_runId);
    view().dispose();
}

bool TutorialMediator::isNewest() const {
    return inject<models::TutorialModel>().runId() == _runId;
}

void TutorialMediator::beginLine() {
    _typed.reset(view().data().message);
    startTyping();
}

void TutorialMediator::startTyping() {
    // The listener id doubles as the "still typing" flag. Returning here keeps a line that begins
    // during typing from adding a second listener, which would double the speed.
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
    if (!_typed.advance()) {
        stopTyping();
        return;
    }
    view().revealMessage(_typed.characters());
}

void TutorialMediator::onTouchEnded() {
    if (_tickListener) {  // still typing: a tap only completes the text
        _typed.finish();
        view().revealMessage(_typed.characters());
        stopTyping();
        return;
    }
    const auto& line = view().data();
    if (line.isNext()) {
        // Blocks taps until the next line arrives. A sound line can delay it, and a second tap in
        // that time would request the same line again.
        view().setTouchable(false);
        dispatch(TutorialEvent(TutorialEvent::NEXT, line.value));
    } else if (line.isComplete()) {
        const std::string completed = line.value;
        // Copied before the dispatches: a listener of COMPLETE may start another script, which
        // overwrites the model's startId, and the response must still name the script that ended
        // here.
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
