/*
 * Holds at most one boss at a time and brings it onto the field when a hero is waiting. A request
 * goes through createBoss(), which makes the boss at once or leaves a flag for update() to act on.
 * The boss's own callbacks then send DROP and READY, which lead on to the other models.
 */
#include "scenes/home/models/BossModel.h"

#include "Logger.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "models/MonsterDataModel.h"
#include "models/StoryDataModel.h"
#include "models/UserModel.h"
#include "platform/time/Random.h"
#include "scenes/home/models/NextStory.h"
#include "scenes/home/models/PlayerModel.h"

namespace scenes::home::models {

namespace {

using data::Boss;
using events::BossEvent;

}  // namespace

void BossModel::reset() {
    _counter = 0;
    _isBossAsked = false;
    _objects.clear();
}

void BossModel::update() {
    // The flag is cleared before the boss is made, so one request gives one boss at most.
    if (_isBossAsked && inject<PlayerModel>().hasWaitingPlayer()) {
        _isBossAsked = false;
        makeBoss();
    }
    const auto& list = _objects.list();
    for (auto i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
        Boss* boss = list[static_cast<std::size_t>(i)];
        boss->update();
        if (!boss->isAlive()) _objects.removeAt(static_cast<std::size_t>(i));
    }
    _objects.sendBatches(*this, _createEvent, _removeEvent);
}

void BossModel::createBoss() {
    // A second request is dropped while a boss is listed or one is already booked.
    if (!_objects.list().empty() || _isBossAsked) return;
    if (inject<PlayerModel>().hasWaitingPlayer()) {
        makeBoss();
    } else {
        _isBossAsked = true;
    }
}

void BossModel::makeBoss() {
    const std::string& storyId = inject<::models::UserModel>().getNextStory();
    const auto* story = inject<::models::StoryDataModel>().getDataById(storyId);
    const auto* monster = story ? inject<::models::MonsterDataModel>().getDataById(story->boss) : nullptr;
    if (!monster) {
        Logger::error("home: no " + std::string(story ? "monster row for the boss of" : "story row") +
                      " story " + storyId + "; the story starts without the boss fight");
        // Without its data rows no boss can fall and READY would not come, so the story is started
        // directly to keep the player from being stuck.
        startStory(*this, storyId);
        return;
    }
    auto boss = std::make_unique<Boss>();
    boss->initialize(++_counter, *story, *monster, BOSS_POSITION, BOSS_SCALE);
    boss->setCallbacks(
        [this](Boss&) {
            dispatch(BossEvent(BossEvent::DROP));
            dispatch(
                core::sound::events::SoundPlayEvent(core::sound::events::SoundPlayEvent::SE, "se05_fall1"));
        },
        [this](Boss&) { dispatch(BossEvent(BossEvent::READY)); });
    // Adopted only after it is initialized and its callbacks are set, so update() does not step a
    // half-prepared boss.
    _objects.adopt(std::move(boss));
}

data::Boss* BossModel::getAliveBossOnSwipe(const platform::Point& point) {
    std::array<Boss*, 4> candidates{};
    std::size_t count = 0;
    for (Boss* boss : _objects.list()) {
        if (boss->state() != data::BossState::Ready || count == candidates.size()) continue;
        const platform::Point& at = boss->position();
        // The touch box reaches 180 to each side, 300 towards smaller y and 60 towards larger y.
        // For a boss at (200, 550) that is x 20 to 380 and y 250 to 610, edges included.
        if (point.x >= at.x - 180 && point.x <= at.x + 180 && point.y >= at.y - 300 && point.y <= at.y + 60) {
            candidates[count++] = boss;
        }
    }
    if (count == 0) return nullptr;
    const double u = inject<platform::RandomSource>().next();
    // The cap keeps the index inside the list even if the draw comes out as 1.
    return candidates[std::min(static_cast<std::size_t>(static_cast<double>(count) * u), count - 1)];
}

}  // namespace scenes::home::models
