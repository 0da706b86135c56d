/*
 * Runs one talk window from its first line to its end. A line is taken from the model, handed to
 * the view with nothing revealed, and typed out by a listener on the game loop. A touch either
 * completes the typing or, on a finished line, sends an event on: the model's UPDATE brings the
 * next line back here, and a completion id closes the window.
 */
#include "scenes/evolution/views/EvolutionTalkMediator.h"

#include "common/tutorial/events/TutorialEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "events/GameLoopEvent.h"
#include "models/data/TutorialData.h"
#include "platform/display/TouchEvent.h"
#include "platform/time/Juggler.h"
#include "scenes/evolution/events/EvolutionTalkEvent.h"
#include "scenes/evolution/models/EvolutionModel.h"

namespace scenes::evolution::views {

using common::tutorial::events::TutorialEvent;
using events::EvolutionTalkEvent;
using models::EvolutionModel;

void EvolutionTalkMediator::onRegister() {
    view().addTouchListener([this](platform::TouchEvent& touch) {
        if (touch.phase() == platform::TouchPhase::Began) onTouchBegan();
    });
    // The cleanup holds its own share of the view, so the view still exists when its touch
    // listeners are removed.
    addCleanup([view = viewShared()] { view->removeTouchListeners(); });
    addContextListener(EvolutionTalkEvent::UPDATE, [this](const framework::Event&) { beginLine(); });
    // The talk's end closes the window, also when the model ends a talk whose next line is missing.
    addContextListener<TutorialEvent>(TutorialEvent::COMPLETE, [this](const TutorialEvent& e) {
        if (EvolutionModel::endsFirstTalk(e.id()) || EvolutionModel::endsSecondTalk(e.id()))
            view().removeFromParent();
    });
    using core::sound::events::SoundPlayEvent;
    dispatch(SoundPlayEvent(SoundPlayEvent::BGM, "bgm002"));
    // The model made the first line current before the window was opened, and UPDATE is sent only
    // for the lines after it.
    beginLine();
}

void EvolutionTalkMediator::onRemove() {
    // The tick listener is registered directly on the bus and captures this mediator, so it has to
    // be taken off by hand.
    stopTyping();
    view().dispose();
}

void EvolutionTalkMediator::beginLine() {
    const auto* line = inject<EvolutionModel>().tutorialData();
    if (!line) return;
    view().updateChara(line->face, inject<platform::Juggler>());
    _typed.reset(line->message);
    view().showMessage(line->message);
    startTyping();
}

void EvolutionTalkMediator::startTyping() {
    // A second listener would type at double speed.
    if (_tickListener) return;
    _tickListener = context().bus().addListener(::events::GameLoopEvent::UPDATE, [this](const auto&) {
        if (_typed.advance()) {
            view().revealMessage(_typed.characters());
        } else {
            // Resets the listener id to 0, which is how onTouchBegan knows that the line is
            // finished.
            stopTyping();
        }
    });
}

void EvolutionTalkMediator::stopTyping() {
    if (!_tickListener) return;
    context().bus().removeListener(_tickListener);
    _tickListener = 0;
}

void EvolutionTalkMediator::onTouchBegan() {
    if (_tickListener) {  // still typing: the touch only completes the text
        _typed.finish();
        view().revealMessage(_typed.characters());
        stopTyping();
        return;
    }
    // No line is current once the model has failed to find the next one.
    const auto* line = inject<EvolutionModel>().tutorialData();
    if (!line) return;
    if (line->isNext()) {
        dispatch(EvolutionTalkEvent(EvolutionTalkEvent::PROGRESS));
    } else if (line->isComplete() &&
               (EvolutionModel::endsFirstTalk(line->value) || EvolutionModel::endsSecondTalk(line->value))) {
        // Any other completion id holds the talk: the scene waits for one of its own.
        dispatch(TutorialEvent(TutorialEvent::COMPLETE, line->value));
    }
}

}  // namespace scenes::evolution::views
