/*
 * Connects the field's model and view through the event bus. Each game tick steps the model, then
 * copies every monster's place and frame to the view and sorts the sprites. Touches travel the
 * other way, as swipe events, and the model answers with balloon events. The tick listener is held
 * by its id, so that it can be taken off and put back while the other listeners stay.
 */
#include "scenes/cage/views/CageFieldMediator.h"

#include "events/GameLoopEvent.h"
#include "platform/display/TouchEvent.h"
#include "scenes/cage/events/MonsterEvent.h"
#include "scenes/cage/events/SwipeEvent.h"
#include "scenes/cage/events/TweetEvent.h"
#include "scenes/cage/models/CageFieldModel.h"

namespace scenes::cage::views {

using ::events::GameLoopEvent;
using events::MonsterEvent;
using events::TweetEvent;

void CageFieldMediator::onRegister() {
    view().addTouchListener([this](platform::TouchEvent& touch) {
        // Moves and releases of the finger are ignored; only the beginning of a touch counts.
        if (touch.phase() == platform::TouchPhase::Began) onTouch(touch.getLocation(&view()));
    });
    addContextListener(MonsterEvent::CREATE, [this](const auto&) { onCreateMonster(); });
    addContextListener(MonsterEvent::REMOVE, [this](const auto&) { onRemoveMonster(); });
    addContextListener<TweetEvent>(TweetEvent::CREATE,
                                   [this](const auto& e) { view().createTweet(e.id(), e.message()); });
    addContextListener<TweetEvent>(TweetEvent::REMOVE, [this](const auto& e) { view().removeTweet(e.id()); });
    addContextListener(GameLoopEvent::PAUSE, [this](const auto&) { onPauseGameLoop(); });
    addContextListener(GameLoopEvent::RESUME, [this](const auto&) { onResumeGameLoop(); });
    // The tick listener goes straight onto the bus and not through `addContextListener`, so it
    // needs a cleanup of its own.
    addCleanup([this] { onPauseGameLoop(); });
    onResumeGameLoop();
}

void CageFieldMediator::onRemove() {
    view().removeTouchListeners();
    view().dispose();
}

void CageFieldMediator::onTouch(platform::Point finger) {
    dispatch(events::SwipeEvent(events::SwipeEvent::START, finger));
}

void CageFieldMediator::onCreateMonster() {
    // Runs inside `field.update()`, while the model's list is still filled.
    for (const auto* monster : inject<models::CageFieldModel>().createMonsterList()) {
        view().createShadow(*monster);
        view().createMonster(*monster);
    }
}

void CageFieldMediator::onRemoveMonster() {
    for (const auto* monster : inject<models::CageFieldModel>().removeMonsterList()) {
        view().removeShadow(monster->id());
        view().removeMonster(monster->id());
    }
}

void CageFieldMediator::onUpdateGameLoop() {
    auto& field = inject<models::CageFieldModel>();
    // Comes first: it may send CREATE, so new monsters have their sprites before the loop below
    // updates them.
    field.update();
    for (const auto& monster : field.monsterList()) {
        view().updateShadow(*monster);
        view().updateMonster(*monster);
    }
    // Sorted after all positions of this tick are set, otherwise the order would lag behind.
    view().sortMonster();
}

// Nothing in the game pauses the loop; a pause stands the field still, frames aside.
void CageFieldMediator::onPauseGameLoop() {
    // An id of 0 means that no tick listener is registered, which makes a repeated pause harmless.
    if (_updateListener == 0) return;
    context().bus().removeListener(_updateListener);
    _updateListener = 0;
}

void CageFieldMediator::onResumeGameLoop() {
    // A second RESUME must not add a second listener: the field would be stepped twice per tick,
    // and the first id would be lost.
    if (_updateListener != 0) return;
    _updateListener =
        context().bus().addListener(GameLoopEvent::UPDATE, [this](const auto&) { onUpdateGameLoop(); });
}

}  // namespace scenes::cage::views
