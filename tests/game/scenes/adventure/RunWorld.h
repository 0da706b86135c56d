/*
 * Runs the field, enemy and effect models without a view and turns what they send over the bus
 * into a log of tick and text. A test calls start, then stepTo, then reads the log or ticksOf.
 * Only the field is updated directly; the listeners take the place of a view by fetching the
 * created and removed objects from the models when told to.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/events/SoundPlayEvent.h"
#include "game/support/TestContext.h"
#include "models/data/MonsterData.h"
#include "platform/time/Random.h"
#include "scenes/adventure/events/AdventureEnemyEvent.h"
#include "scenes/adventure/events/EffectEvent.h"
#include "scenes/adventure/events/EnemyEvent.h"
#include "scenes/adventure/events/TreasureEvent.h"
#include "scenes/adventure/models/AdventureEffectModel.h"
#include "scenes/adventure/models/AdventureEnemyModel.h"
#include "scenes/adventure/models/AdventureFieldModel.h"

namespace testing_support {

// Counts the draws of a seeded stream, so that two runs can be shown to draw alike.
class CountingRandom final : public platform::RandomSource {
  public:
    explicit CountingRandom(std::uint64_t seed) : _random(seed) {}
    double next() override {
        ++draws;
        return _random.next();
    }
    int draws = 0;

  private:
    platform::Random _random;
};

// The expedition run's three models on a headless context with a seeded stream, stepped tick by tick
// by the test, noting by tick what the run announces: enemies made and gone, knock-aways, effects made
// and gone, sounds and the treasure drop.
class RunWorld {
  public:
    using Field = scenes::adventure::models::AdventureFieldModel;
    using Enemies = scenes::adventure::models::AdventureEnemyModel;
    using Effects = scenes::adventure::models::AdventureEffectModel;

    // The fixed default seed makes runs repeatable. listen() only registers handlers, which look
    // the models up when an event arrives.
    explicit RunWorld(std::uint64_t seed = 7) : random(seed) {
        game.mapService<platform::RandomSource>(random);
        auto& injector = game.context->injector();
        injector.mapSingleton<Field>();
        injector.mapSingleton<Enemies>();
        injector.mapSingleton<Effects>();
        listen();
    }

    // A catch of 2W+2 monsters cycling through three kinds.
    void start(int waveNum) {
        // Lets start be called again without adding to the previous catch.
        catchList.clear();
        // Stores pointers into `monsters`, so that vector must not be resized while a catch is in
        // use. With waveNum 2 the six entries are m001, m002, m003 and the same three again.
        for (int i = 0; i < 2 * waveNum + 2; ++i) catchList.push_back(&monsters[i % monsters.size()]);
        game.get<Field>().initialize(catchList, waveNum);
        // Reset after initialize, so anything noted during the setup is dropped and the log begins
        // with tick 1.
        tick = 0;
        log.clear();
    }
    void stepTo(int last) {
        while (tick < last) {
            // Raised before the update, so that notes made during it carry the tick being run.
            ++tick;
            game.get<Field>().update();
        }
    }
    Field& field() { return game.get<Field>(); }
    Enemies& enemies() { return game.get<Enemies>(); }
    Effects& effects() { return game.get<Effects>(); }
    // The ticks at which `what` was noted, in order.
    std::vector<int> ticksOf(const std::string& what) const {
        std::vector<int> ticks;
        for (const auto& [at, line] : log) {
            // Matches the whole line, so "enemy+ 1" does not pick up "enemy+ 10".
            if (line == what) ticks.push_back(at);
        }
        return ticks;
    }

    static models::data::MonsterData monster(const std::string& id, platform::Point foot) {
        models::data::MonsterData row;
        row.id = id;
        row.foot = foot;
        // The centre shares the foot's x and lies 10 lower in y: a foot of (16, 30) gives (16,
        // 20).
        row.center = {foot.x, foot.y - 10};
        return row;
    }

    TestContext game;
    CountingRandom random;
    std::vector<models::data::MonsterData> monsters{monster("m001", {16, 30}), monster("m002", {20, 40}),
                                                    monster("m003", {12, 24})};
    std::vector<const models::data::MonsterData*> catchList;
    int tick = 0;
    // Kept in the order of the notices, also within one tick, so tests can check what came before
    // what.
    std::vector<std::pair<int, std::string>> log;

  private:
    void note(const std::string& line) { log.emplace_back(tick, line); }
    // The handlers capture this, so the object must stay at its address while the bus can still
    // send.
    void listen() {
        using namespace scenes::adventure::events;
        auto& bus = game.context->bus();
        // The event serves only as a signal; the new enemies come from the model's list, so one
        // event can add several lines.
        bus.addListener(EnemyEvent::CREATE, [this](const framework::Event&) {
            for (auto* enemy : enemies().createEnemyList()) note("enemy+ " + std::to_string(enemy->id()));
        });
        bus.addListener(EnemyEvent::REMOVE, [this](const framework::Event&) {
            for (auto& enemy : enemies().removeEnemyList()) note("enemy- " + std::to_string(enemy->id()));
        });
        // Here the id comes from the event itself. The cast is unchecked and relies on DEFEATED
        // being sent as an AdventureEnemyEvent.
        bus.addListener(AdventureEnemyEvent::DEFEATED, [this](const framework::Event& event) {
            note("defeated " + static_cast<const AdventureEnemyEvent&>(event).id());
        });
        bus.addListener(EffectEvent::CREATE, [this](const framework::Event&) {
            for (auto* effect : effects().createEffectList()) note("effect+ " + effect->anime());
        });
        bus.addListener(EffectEvent::REMOVE, [this](const framework::Event&) {
            for (auto& effect : effects().removeEffectList()) note("effect- " + effect->anime());
        });
        bus.addListener(TreasureEvent::DROP, [this](const framework::Event&) { note("drop"); });
        // Sounds are noted by bare name without a prefix, so ticksOf takes the sound's name as it
        // is.
        bus.addListener(core::sound::events::SoundPlayEvent::SE, [this](const framework::Event& event) {
            note(static_cast<const core::sound::events::SoundPlayEvent&>(event).name());
        });
    }
};

}  // namespace testing_support
