/*
 * Feeds the drawn monsters onto the field one at a time by tick number and counts those knocked
 * away. In one tick, update creates at most one enemy, steps them all, sends the notices and sorts
 * the list again for drawing. A knock-away comes back through a callback from inside the stepping,
 * so its events go out before that tick's CREATE and REMOVE notices.
 */
#include "scenes/adventure/models/AdventureEnemyModel.h"

#include <algorithm>

#include "models/data/MonsterData.h"
#include "platform/time/Random.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/adventure/events/AdventureEnemyEvent.h"

namespace scenes::adventure::models {

namespace {

// The first enemies walk on at these ticks and every 40 ticks after, one pair per attack pass.
constexpr int FIRST_OF_PASS = 101;
constexpr int SECOND_OF_PASS = 121;
constexpr int PASS_TICKS = 40;
// The last two, D ticks later than with one pass, come for the jump and the rolling attack.
constexpr int JUMP_ENEMY = 171;
constexpr int ROLLING_ENEMY = 231;

}  // namespace

void AdventureEnemyModel::initialize(std::vector<const ::models::data::MonsterData*> monsterList,
                                     int waveNum) {
    _enemies.clear();
    _monsterList = std::move(monsterList);
    _waveNum = waveNum;
    _monsterIndex = 0;
    _countDefeat = 0;
    _enemyId = 0;
    _enemies.reserve(_monsterList.size());
}

// With W = 2, lastPass is 40 and the ticks are 101, 121, 141, 161, 211 and 271: six in all, which
// matches the 2W + 2 monsters of a full catch.
bool AdventureEnemyModel::isCreationTick(int frame) const {
    const int lastPass = PASS_TICKS * (_waveNum - 1);
    for (const int first : {FIRST_OF_PASS, SECOND_OF_PASS}) {
        const int sincePass = frame - first;
        if (sincePass >= 0 && sincePass <= lastPass && sincePass % PASS_TICKS == 0) return true;
    }
    return frame == JUMP_ENEMY + lastPass || frame == ROLLING_ENEMY + lastPass;
}

void AdventureEnemyModel::createEnemy() {
    // A catch shorter than the schedule leaves the last creation ticks without an enemy.
    if (_monsterIndex >= _monsterList.size()) return;
    const auto& monster = *_monsterList[_monsterIndex++];
    // The direction -1 makes the enemy fly to the left once it is knocked away.
    auto enemy =
        std::make_unique<data::Enemy>(++_enemyId, monster, 0.0f, 0.0f, -1, inject<platform::RandomSource>(),
                                      inject<platform::TimerScheduler>());
    enemy->onDefeated = [this](const std::string& code) { onDefeated(code); };
    _enemies.add(std::move(enemy));
}

void AdventureEnemyModel::onDefeated(const std::string& code) {
    ++_countDefeat;
    dispatch(events::EnemyEvent(events::EnemyEvent::DEFEAT));
    dispatch(events::AdventureEnemyEvent(events::AdventureEnemyEvent::DEFEATED, code));
}

void AdventureEnemyModel::update(int frame) {
    if (isCreationTick(frame)) createEnemy();
    _enemies.step();
    _enemies.notify(*this);
    sortEnemyList();
}

void AdventureEnemyModel::sortEnemyList() {
    auto& list = _enemies.list();
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        if (a->position().y != b->position().y) return a->position().y > b->position().y;
        if (a->position().x != b->position().x) return a->position().x > b->position().x;
        // Ids are unique within a run, so two enemies at the same spot get a fixed order although
        // std::sort is not stable.
        return a->id() < b->id();
    });
}

}  // namespace scenes::adventure::models
