/*
 * Drives the hero through its attack chain. Each tick steps the hero; when it reports Continue,
 * the home model's queue supplies the next target, or the hero retreats. The hero's callbacks come
 * back here to slash, to announce the end of an attack and to open the story after the rolling
 * attack. Damage, achievement counts and sound all start from the slash.
 */
#include "scenes/home/models/PlayerModel.h"

#include <cmath>
#include <limits>

#include "core/sound/events/SoundPlayEvent.h"
#include "core/sound/models/SoundModel.h"
#include "models/UserModel.h"
#include "platform/time/Random.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/home/events/FieldEvent.h"
#include "scenes/home/events/PlayerAttackEvent.h"
#include "scenes/home/models/EffectModel.h"
#include "scenes/home/models/HomeModel.h"
#include "scenes/home/models/NextStory.h"
#include "scenes/home/models/data/Enemy.h"

namespace scenes::home::models {

namespace {

using data::Player;
using data::PlayerState;

}  // namespace

void PlayerModel::reset() {
    // The list is emptied before the pool is replaced, because it holds plain pointers to heroes
    // taken from the old pool.
    _counter = 0;
    _objects.clear();
    _pool = std::make_unique<pool::PlayerPool>(POOL_SIZE, inject<platform::TimerScheduler>());
    Player* player = _pool->getNewPlayer();
    player->initialize(++_counter, inject<::models::UserModel>().figure(), HOME_POINT);
    // The target id is read when the slash happens, not when the callback is set, so one callback
    // serves every attack of the chain.
    player->setCallbacks(
        [this, player](std::span<data::Enemy* const> targets) { slash(targets, player->targetId()); },
        [this] { dispatch(events::PlayerAttackEvent(events::PlayerAttackEvent::COMPLETE)); },
        [this] { completeRollingAttack(); });
    _objects.add(player);
}

void PlayerModel::update() {
    const auto& list = _objects.list();
    for (auto i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
        Player* player = list[static_cast<std::size_t>(i)];
        player->update();
        if (player->state() == PlayerState::Continue) {
            // The chain goes on at once to the next queued monster, or the hero walks home.
            data::Enemy* next = _home ? _home->getNextAttackTarget() : nullptr;
            if (next) {
                player->attack(next->id(), next->position(), std::span(&next, 1));
            } else {
                player->retreat();
            }
        }
        // The hero leaves the list before it goes back to the pool, so the list never holds a
        // returned record.
        if (!player->isAlive()) {
            _objects.removeAt(static_cast<std::size_t>(i));
            _pool->dispose(player);
        }
    }
    _objects.sendBatches(*this, _createEvent, _removeEvent);
}

data::Player* PlayerModel::getRandomWaitingPlayer() {
    std::size_t waiting = 0;
    for (const Player* player : _objects.list()) {
        if (player->state() == PlayerState::Wait) ++waiting;
    }
    if (waiting == 0) return nullptr;
    const double u = inject<platform::RandomSource>().next();
    // Three waiting heroes and a draw of 0.5 give index 1, the second one waiting. The cap keeps
    // the index in range even for a draw of 1.
    auto pick = std::min(static_cast<std::size_t>(static_cast<double>(waiting) * u), waiting - 1);
    for (Player* player : _objects.list()) {
        // The index counts down only on waiting heroes, since the state is tested first.
        if (player->state() == PlayerState::Wait && pick-- == 0) return player;
    }
    return nullptr;
}

bool PlayerModel::hasWaitingPlayer() const {
    for (const Player* player : _objects.list()) {
        if (player->state() == PlayerState::Wait) return true;
    }
    return false;
}

void PlayerModel::slash(std::span<data::Enemy* const> targets, int targetId) {
    using common::achievement::events::AchievementCountEvent;
    for (data::Enemy* enemy : targets) {
        // During the dash the monster may have been knocked away, or its record may have come back out of
        // the pool as another monster: then there is nothing left to slash.
        if (enemy->id() != targetId || !enemy->isStanding()) continue;
        // Placed before the damage, while the monster is still known to be standing where it was
        // hit.
        inject<EffectModel>().createEffect(data::EffectType::SLASH, enemy->position(), {-2, 2});
        // The critical roll comes before the damage roll.
        const bool isCritical = inject<platform::RandomSource>().next() < CRITICAL_CHANCE;
        const int damage = rollDamage(isCritical);
        enemy->damage(damage);
        // The event carries the rolled damage, not the hit points really lost. The same object is
        // refilled for each hit, so a listener must not keep it for later.
        _damageEvent.setParam(enemy->id(), damage, isCritical);
        dispatch(_damageEvent);
        _damageCount.setValue(damage);
        dispatch(_damageCount);
        _maxDamageCount.setValue(damage);
        dispatch(_maxDamageCount);
        if (isCritical) dispatch(_criticalCount);
    }
    // Plays once per slash, even when every target was skipped.
    inject<core::sound::models::SoundModel>().playSE("se04_slash");
}

// The force times 0.9 to 1.1, truncated to a 32-bit integer; five times that for a critical hit. Both
// saturate instead of overflowing.
int PlayerModel::rollDamage(bool isCritical) {
    constexpr double MAX = std::numeric_limits<int>::max();
    const double force = static_cast<double>(inject<::models::UserModel>().getForceTotal());
    const double rolled = std::trunc(force * (0.9 + 0.2 * inject<platform::RandomSource>().next()));
    // An infinite or NaN product counts as 0, because converting it to an integer would be
    // undefined.
    const double clamped = std::isfinite(rolled) ? std::clamp(rolled, 0.0, MAX) : 0.0;
    const auto damage = static_cast<std::int64_t>(clamped);
    // Multiplied in 64 bits before the cap: 100 force and a draw of 0.5 give 100, or 500 when
    // critical, while a critical 2,000,000,000 ends at the int maximum.
    return static_cast<int>(std::min<std::int64_t>(isCritical ? damage * CRITICAL_FACTOR : damage,
                                                   std::numeric_limits<int>::max()));
}

// Zoom and sound go out first, then startStory selects the story and asks for the scene, which
// fades in.
void PlayerModel::completeRollingAttack() {
    using core::sound::events::SoundPlayEvent;
    dispatch(events::FieldEvent(events::FieldEvent::ZOOM));
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se_encount"));
    startStory(*this, inject<::models::UserModel>().getNextStory());
}

}  // namespace scenes::home::models
