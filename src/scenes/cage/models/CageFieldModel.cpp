/*
 * Keeps the monsters of the cage field and turns ticks and touches into events. A new list is
 * built in one go, but the view is told of it only on the next `update`, which steps the monsters
 * first. A touch starts a hop and may send a balloon's text; the monster later reports through its
 * callback that the balloon can go.
 */
#include "scenes/cage/models/CageFieldModel.h"

#include "models/MonsterCommentDataModel.h"
#include "platform/time/Random.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/cage/events/MonsterEvent.h"
#include "scenes/cage/events/TweetEvent.h"
#include "scenes/cage/models/data/MonsterState.h"

namespace scenes::cage::models {

namespace {

using events::MonsterEvent;
using events::TweetEvent;

// The touch covers a monster's feet: up to 32 px to either side of its ground point and up to 64 px
// above it.
constexpr float HIT_HALF_WIDTH = 32;
constexpr float HIT_HEIGHT = 64;

// With the finger at (100, 400), ground points from x 68 to just below 132 and from y 400 to just
// below 464 are hit.
bool underFinger(platform::Point ground, platform::Point finger) {
    return finger.x - HIT_HALF_WIDTH <= ground.x && ground.x < finger.x + HIT_HALF_WIDTH &&
           finger.y <= ground.y && ground.y < finger.y + HIT_HEIGHT;
}

}  // namespace

void CageFieldModel::setMonsterList(const std::vector<data::CageMonster>& list) {
    // Stops the frame timers of the old monsters before they are destroyed, since the timers refer
    // to them.
    dispose();
    _nMonster = 0;
    _monsterList.clear();
    _createMonsterList.clear();
    _monsterList.reserve(list.size());
    _createMonsterList.reserve(list.size());
    auto& random = inject<platform::RandomSource>();
    auto& timers = inject<platform::TimerScheduler>();
    for (const auto& record : list) {
        ++_nMonster;
        auto monster = std::make_unique<data::Monster>(_nMonster, data::MonsterParam(record), random, timers);
        monster->onFinishTweet = [this](int id) { onFinishTweet(id); };
        // The plain pointer is taken before the next line moves ownership away; it stays valid as
        // long as `_monsterList` keeps the monster.
        _createMonsterList.push_back(monster.get());
        _monsterList.push_back(std::move(monster));
    }
}

void CageFieldModel::update() {
    // A hop or pause that ends here sends `TweetEvent` REMOVE from inside the loop, so its
    // listeners must not replace the list.
    for (const auto& monster : _monsterList) monster->update();
    dispatchCreateMonster();
}

void CageFieldModel::dispatchCreateMonster() {
    if (_createMonsterList.empty()) return;
    dispatch(MonsterEvent(MonsterEvent::CREATE));
    // Cleared only after the dispatch, because the receiver reads the list while it handles the
    // event.
    _createMonsterList.clear();
}

void CageFieldModel::swipeField(platform::Point finger) {
    for (const auto& monster : _monsterList) {
        if (&monster->state() == &data::MonsterState::JUMP || !underFinger(monster->position(), finger)) {
            continue;
        }
        // Must come before CREATE: a monster in its pause sends REMOVE from `startJump`, which
        // would otherwise take the new balloon away.
        monster->startJump();
        const auto* comment =
            inject<::models::MonsterCommentDataModel>().getRandomDataById(monster->param().type);
        if (comment) dispatch(TweetEvent(TweetEvent::CREATE, monster->id(), comment->comment));
        return;
    }
}

void CageFieldModel::onFinishTweet(int id) {
    dispatch(TweetEvent(TweetEvent::REMOVE, id));
}

void CageFieldModel::dispose() {
    for (const auto& monster : _monsterList) monster->dispose();
}

}  // namespace scenes::cage::models
