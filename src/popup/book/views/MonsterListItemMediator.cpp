/*
 * Lets an unlocked monster's cell answer taps: the base class recognises the tap and calls
 * processTouch, which plays a sound and announces the monster with a READY event.
 */
#include "popup/book/views/MonsterListItemMediator.h"

#include "core/sound/events/SoundPlayEvent.h"
#include "models/data/MonsterData.h"
#include "popup/book/events/BookMonsterEvent.h"

namespace popup::book::views {

void MonsterListItemMediator::onRegister() {
    // A locked cell is switched off here, so processTouch needs no check of its own.
    view().setTouchable(view().data().unlock);
    listenToTaps(view());
}

void MonsterListItemMediator::processTouch() {
    using core::sound::events::SoundPlayEvent;
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
    dispatch(events::BookMonsterEvent(events::BookMonsterEvent::READY, view().data()));
}

}  // namespace popup::book::views
