#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/achievement/events/AchievementCountEvent.h"
#include "events/ExpEvent.h"
#include "game/support/HomeFieldWorld.h"
#include "scenes/home/events/BootyEvent.h"
#include "scenes/home/events/BossEvent.h"
#include "scenes/home/events/CageEvent.h"
#include "scenes/home/events/DamageEvent.h"
#include "scenes/home/events/EffectEvent.h"
#include "scenes/home/events/EnemyEvent.h"
#include "scenes/home/events/FeverEvent.h"
#include "scenes/home/events/MeatEvent.h"
#include "scenes/home/events/PlayerAttackEvent.h"
#include "scenes/home/events/PlayerEvent.h"

namespace testing_support {

// The idle game played on the home field without a person: a swipe across up to five standing monsters
// every half second, a fever every 20 s while none runs, and, whenever the EXP bar is full and the hero
// waits, the boss; the boss's story is "cleared" at once (the level goes up, the field changes, the
// saved monsters are forgotten) and the next visit begins. The clock moves 1/60 s a tick, so refills
// come due. The fingers are drawn from a stream of the scenario's own, so the model stream sees only
// the field's draws. After every tick `check` can test the field's invariants.
class HomeIdleLoop {
  public:
    static constexpr int SWIPE_EVERY = 30;
    static constexpr int FEVER_EVERY = 1200;

    explicit HomeIdleLoop(HomeFieldWorld& world, std::uint64_t seed = 1) : w(world), _fingers(seed) {
        w.world.get<models::UserModel>().addFeverItem(99);
        auto& bus = w.world.game.context->bus();
        bus.addListener(events::ExpEvent::ADD, [this](const framework::Event&) { ++rewards; });
        bus.addListener(scenes::home::events::DamageEvent::ENEMY, [this](const framework::Event&) {
            ++hits;
            busy = true;
        });
        // Ticks that make or drop field objects or play a sound count as busy; the others as quiet.
        for (const auto type :
             {scenes::home::events::PlayerEvent::CREATE, scenes::home::events::PlayerEvent::REMOVE,
              scenes::home::events::EnemyEvent::CREATE, scenes::home::events::EnemyEvent::REMOVE,
              scenes::home::events::BootyEvent::CREATE, scenes::home::events::BootyEvent::REMOVE,
              scenes::home::events::MeatEvent::CREATE, scenes::home::events::MeatEvent::REMOVE,
              scenes::home::events::BossEvent::CREATE, scenes::home::events::BossEvent::REMOVE,
              scenes::home::events::CageEvent::CREATE, scenes::home::events::CageEvent::REMOVE,
              scenes::home::events::EffectEvent::CREATE, scenes::home::events::EffectEvent::REMOVE,
              core::sound::events::SoundPlayEvent::SE}) {
            bus.addListener(type, [this](const framework::Event&) { busy = true; });
        }
        bus.addListener(core::scene::events::SceneChangeEvent::START, [this](const framework::Event& e) {
            if (static_cast<const core::scene::events::SceneChangeEvent&>(e).name() == "story")
                storyAsked = true;
        });
        w.enter();
    }

    // What happens between two ticks: the wall clock moves on by 1/60 s and its timers (the sprite
    // frames) run, and a story asked for is played out and the field entered again.
    void betweenTicks() {
        if (storyAsked) clearStory();
        w.world.game.clock.advanceMicros(16'667);
        w.world.game.timers.advance();
    }
    // One tick of play after the clock; true when it was a quiet one (nothing made, dropped, slashed,
    // heard or asked for in it, and the hero kept to its move).
    bool step() {
        betweenTicks();
        return play();
    }
    bool play() {
        const auto& hero = *w.players().playerList().front();
        const auto heroState = hero.state();
        const int heroCombo = hero.combo();
        ++tick;
        busy = false;
        if (tick % SWIPE_EVERY == 0) swipe();
        if (tick % FEVER_EVERY == 0) fever();
        if (w.get<models::UserModel>().isPlayerExpFilled() && w.players().hasWaitingPlayer() &&
            w.get<scenes::home::models::BossModel>().bossList().empty()) {
            w.dispatch(scenes::home::events::BossEvent(scenes::home::events::BossEvent::APPEAR));
            busy = true;
        }
        w.tick();
        // A dash that arrived (whether or not its monster was still there to slash) makes the next move.
        if (hero.state() != heroState || hero.combo() != heroCombo) busy = true;
        return !busy;
    }

    // The field's invariants after a tick; empty when all hold.
    std::vector<std::string> check() {
        std::vector<std::string> faults;
        auto& enemies = w.enemies();
        for (const auto* enemy : enemies.enemyList()) {
            if (!enemy->isAlive()) faults.push_back("a removed monster is still listed");
            if (&enemy->state() == &scenes::home::models::data::EnemyState::CAPTURED)
                captured.insert(enemy->id());
        }
        if (captured.size() != rewards) {
            faults.push_back("rewards " + std::to_string(rewards) + " for " +
                             std::to_string(captured.size()) + " captures");
        }
        if (enemies.pool() && enemies.pool()->freeCount() + enemies.enemyList().size() != 100u) {
            faults.push_back("the monster pool does not balance");
        }
        const auto& booty = w.get<scenes::home::models::BootyModel>();
        if (booty.pool()->freeCount() + booty.bootyList().size() != 200u) {
            faults.push_back("the gold bag pool does not balance");
        }
        std::size_t slots = 0;
        for (const auto& line : w.get<scenes::home::models::EnemyLocationModel>().lineList()) {
            if (line.locationList().size() > 4) faults.push_back("a line holds more than four");
            slots += line.locationList().size();
        }
        std::size_t holders = 0;
        for (const auto* enemy : enemies.enemyList()) holders += enemy->location().order() > 0;
        if (slots != holders) faults.push_back("slots and their holders differ");
        if (slots + enemies.repopList().size() > 20 && enemies.isRepop()) {
            // Every freed slot waits for one refill at most.
            faults.push_back("more refills than free slots");
        }
        return faults;
    }

    HomeFieldWorld& w;
    std::int64_t tick = 0;
    std::size_t rewards = 0;
    std::size_t hits = 0;
    int visits = 1;
    bool busy = false;
    bool storyAsked = false;
    std::set<int> captured;

  private:
    void swipe() {
        std::vector<scenes::home::models::data::Enemy*> standing;
        for (auto* enemy : w.enemies().enemyList()) {
            if (enemy->isStanding()) standing.push_back(enemy);
        }
        if (standing.empty()) return;
        std::shuffle(standing.begin(), standing.end(), _fingers);
        const std::size_t count = std::min<std::size_t>(standing.size(), 1 + _fingers() % 5);
        for (std::size_t i = 0; i < count; ++i) {
            const platform::Point finger{standing[i]->position().x, standing[i]->position().y - 30};
            w.swipe(
                i == 0 ? scenes::home::events::SwipeEvent::START : scenes::home::events::SwipeEvent::UPDATE,
                finger);
        }
        w.swipe(scenes::home::events::SwipeEvent::COMPLETE, {0, 0});
        busy = true;
    }
    void fever() {
        auto& user = w.get<models::UserModel>();
        if (user.isPlayerExpFilled() || !w.get<scenes::home::models::MeatModel>().meatList().empty()) return;
        if (user.meat() == 0) user.addFeverItem(99);
        w.dispatch(scenes::home::events::FeverEvent(scenes::home::events::FeverEvent::START));
        busy = true;
    }
    // What the story scene does after a cleared boss story, then a new visit of the field.
    void clearStory() {
        storyAsked = false;
        w.leave();
        auto& user = w.get<models::UserModel>();
        if (user.isPlayerExpFilled()) {
            user.addLevel();
            w.home().changeField();
            w.dispatch(scenes::home::events::HomeEvent(scenes::home::events::HomeEvent::RESET_ENEMY));
        }
        captured.clear();
        rewards = 0;
        w.enter();
        ++visits;
    }

    std::mt19937_64 _fingers;
};

}  // namespace testing_support
