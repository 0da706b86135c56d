/*
 * Drives one run by a tick counter that it hands to the hero, the enemy model and the effect
 * model, so that all three follow the same schedule. initialize must come first, as it makes the
 * hero that update and continueWalk use. The hero's callbacks lead back here: an attack becomes a
 * sound event, and the end of the attacks starts the closing timeline.
 */
#include "scenes/adventure/models/AdventureFieldModel.h"

#include "core/sound/events/SoundPlayEvent.h"
#include "platform/time/Random.h"
#include "platform/time/TimelineBuilder.h"
#include "scenes/adventure/events/TreasureEvent.h"
#include "scenes/adventure/models/AdventureEffectModel.h"
#include "scenes/adventure/models/AdventureEnemyModel.h"

namespace scenes::adventure::models {

namespace {
constexpr int PLAYER_ID = 1;
constexpr const char* PLAYER_TYPE = "chara_101";
}  // namespace

void AdventureFieldModel::initialize(std::vector<const ::models::data::MonsterData*> monsterList,
                                     int waveNum) {
    _nFrame = 0;
    _waveNum = waveNum;
    // A slow-down left over from an earlier run would otherwise pull the new scroll to 0 and send
    // its own DROP.
    _tween = {};
    _player =
        std::make_unique<data::Player>(PLAYER_ID, PLAYER_TYPE, waveNum, inject<platform::RandomSource>());
    _player->onAttack = [this](const std::string& sound) {
        using core::sound::events::SoundPlayEvent;
        dispatch(SoundPlayEvent(SoundPlayEvent::SE, sound));
    };
    _player->onCompleteAttack = [this] { startSlowDown(); };
    inject<AdventureEnemyModel>().initialize(std::move(monsterList), waveNum);
    inject<AdventureEffectModel>().initialize(waveNum);
    // A run that played to its end has left this at 0.
    _scroll = 1;
}

void AdventureFieldModel::update() {
    // Raised before use, so the first tick of a run is 1.
    const int frame = ++_nFrame;
    _player->update(frame);
    inject<AdventureEnemyModel>().update(frame);
    inject<AdventureEffectModel>().update(frame);
    _tween.step();
}

void AdventureFieldModel::continueWalk(std::function<void()> callback) {
    _player->continueWalk(std::move(callback));
}

// The ground eases to a stop, the hero stands still, and a moment later the treasure drops.
void AdventureFieldModel::startSlowDown() {
    using namespace platform;
    // Only update steps this timeline, so the slow-down and the DROP need ticks to keep coming
    // after the last attack.
    _tween = TimelineBuilder()
                 .tween(Duration::ticks(SLOW_DOWN_TICKS), {to(TweenProperty::of(_scroll), 0)}, Ease::SineOut)
                 .call([this] { _player->stopAnime(); })
                 .wait(Duration::seconds(DROP_DELAY_SECONDS))
                 .call([this] { dispatch(events::TreasureEvent(events::TreasureEvent::DROP)); })
                 .build();
}

}  // namespace scenes::adventure::models
