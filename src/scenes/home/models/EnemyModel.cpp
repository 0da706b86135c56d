/*
 * Runs the monsters from their placing to their defeat or capture. A monster needs a record from
 * the pool and a slot from EnemyLocationModel; when it loses the slot, the time of its replacement
 * goes into the repop list. update() drives it all in a fixed order: carnage timeline, due
 * returns, the monsters themselves, batch notices. The fever's carnage strikes the field and then
 * fills it with a new wave in place of the waiting returns.
 */
#include "scenes/home/models/EnemyModel.h"

#include "Logger.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "events/FeverItemEvent.h"
#include "models/FieldDataModel.h"
#include "models/MonsterDataModel.h"
#include "models/SettingDataModel.h"
#include "models/UserModel.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "platform/time/TimelineBuilder.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/home/events/EnemyWaitingEvent.h"
#include "scenes/home/events/FieldEvent.h"
#include "scenes/home/models/BootyModel.h"
#include "scenes/home/models/EnemyLocationModel.h"
#include "scenes/home/models/HomeCageModel.h"
#include "scenes/home/models/HomeModel.h"

namespace scenes::home::models {

namespace {

using common::achievement::events::AchievementCountEvent;
using common::tutorial::events::TutorialEvent;
using data::Enemy;
using data::EnemyState;

// Completing FEVER_SCRIPT is what lets monsters return after a reset. STAGE_SCRIPT is started by
// the fever wave that completes FEVER_SCRIPT, and must be complete before an emptied field asks
// for a player message.
constexpr const char* FEVER_SCRIPT = "fever001";
constexpr const char* STAGE_SCRIPT = "stage01_201";
// The strike comes this long after the carnage starts, and the wave one tick after the strike.
constexpr double STRIKE_DELAY_S = 0.35;
constexpr double WAVE_DELAY_S = 0.01;

}  // namespace

EnemyModel::EnemyModel() {
    // Room is taken up front so that these lists need not grow in the middle of a tick while they
    // stay within POOL_SIZE.
    _repopList.reserve(POOL_SIZE);
    _candidates.reserve(POOL_SIZE);
}

// Epoch time rather than scene time, so repop times saved on an earlier visit can still be
// compared with the present.
double EnemyModel::nowMs() const {
    return static_cast<double>(inject<platform::Clock>().epochMs());
}

void EnemyModel::reset(const std::optional<std::vector<SavedEnemy>>& savedEnemies,
                       const std::vector<double>& savedRepops, std::int64_t) {
    _isRepop = inject<common::tutorial::models::TutorialModel>().checkComplete(FEVER_SCRIPT);
    _counter = ID_START;
    _interval = inject<::models::SettingDataModel>().intervalNormal();
    // The last visit's monsters go with their timers, and a carnage still under way with them.
    _carnage = platform::Timeline();
    // The list points into the pool, so it is emptied before the pool is replaced.
    _objects.clear();
    _pool = std::make_unique<pool::EnemyPool>(POOL_SIZE, inject<platform::RandomSource>(),
                                              inject<platform::TimerScheduler>());
    _repopList.clear();
    inject<EnemyLocationModel>().reset();

    // A new field is filled when nothing was saved, or when neither monsters nor returns were. An
    // empty monster list with returns pending is a real state, a field that was cleared, and is
    // restored as such.
    if (!savedEnemies || (savedEnemies->empty() && savedRepops.empty())) {
        for (int i = 0; i < FIELD_MAX; ++i) createRandomEnemy(true, false, false);
        return;
    }
    for (const SavedEnemy& saved : *savedEnemies) createSavedEnemy(saved);
    if (!_isRepop) {
        // While returns are off, the times are kept as saved, even those already past.
        _repopList = savedRepops;
        return;
    }
    const double now = nowMs();
    for (const double time : savedRepops) {
        // Returns that fell due while the player was away stand on the field at once. With now at
        // 5000, a time of 4000 becomes a monster and 9000 stays in the list.
        if (time > now) {
            _repopList.push_back(time);
        } else {
            createRandomEnemy(true, false, false);
        }
    }
}

data::Enemy* EnemyModel::createSavedEnemy(const SavedEnemy& saved) {
    const auto* row = inject<::models::MonsterDataModel>().getDataById(saved.type);
    if (!row) {
        Logger::error("home: no monster row for the saved code " + saved.type + "; left out");
        return nullptr;
    }
    // The saved line is asked for again, so the monster comes back on the line it was left on.
    return place(*row, row->capture, true, saved.lineId, false);
}

data::Enemy* EnemyModel::createRandomEnemy(bool stable, bool isFever, bool isRare) {
    // Checked before drawing, so a full field uses up no random numbers and logs nothing.
    if (!inject<EnemyLocationModel>().checkVacant()) return nullptr;
    int rarity = drawRarity();
    // A rare monster is one step above the draw, so a 2 becomes a 3, with RARITY_MAX as the
    // ceiling. Its row is looked up with level 0 instead of the player's level.
    if (isRare) rarity = std::min(rarity + 1, RARITY_MAX);
    const int level = isRare ? 0 : inject<::models::UserModel>().playerLevel();
    const auto* row = inject<::models::MonsterDataModel>().getRandomMonsterDataByRarity(rarity, level);
    if (!row) {
        Logger::error("home: no monster of rarity " + std::to_string(rarity) + " to draw; slot left empty");
        return nullptr;
    }
    // During a fever the capture value is 100 in place of the row's own. Only the rare monsters of
    // a fever take the first of the least occupied lines; the others take one at random.
    return place(*row, isFever ? 100 : row->capture, stable, ANY_LINE, isFever && isRare);
}

// Takes a record, then a slot, then an id, and lists the monster last. A failure on the way leaves
// nothing behind: no id is spent and nothing is listed.
data::Enemy* EnemyModel::place(const ::models::data::MonsterData& row, double capture, bool stable,
                               int lineId, bool isFixedRare) {
    Enemy* enemy = _pool->getNewEnemy();
    if (!enemy) {
        Logger::error("home: every monster record is in use; no monster made");
        return nullptr;
    }
    auto& locations = inject<EnemyLocationModel>();
    const bool hasSlot = lineId == ANY_LINE
                             ? locations.getMinOrderLineLocation(isFixedRare, enemy->location())
                             : locations.getNewLineLocationById(lineId, enemy->location());
    if (!hasSlot) {
        Logger::warning("home: no free slot on line " + std::to_string(lineId) + "; monster left out");
        // The record was already taken from the pool, so it goes back before giving up.
        _pool->dispose(enemy);
        return nullptr;
    }
    const int id = _counter + 1;
    _counter = id;
    // The interval is in seconds and repop times are in milliseconds: 3 gives 3000, so a slot
    // freed at 10000 is due again at 13000.
    enemy->setRepopTime(_interval * 1000);
    enemy->initialize(id, data::EnemyParam(row, capture), enemy->location(), stable);
    _objects.add(enemy);
    return enemy;
}

// Weighted draw over the current field's four rarities; a negative weight counts as 0. Weights of
// 50, 20, 4 and 1 give a total of 50 + 2 * 25 = 100, so r below 50 is rarity 1, below 90 rarity 2,
// below 98 rarity 3 and the rest rarity 4.
int EnemyModel::drawRarity() {
    const auto* field = inject<::models::FieldDataModel>().getDataById(inject<::models::UserModel>().field());
    const std::int64_t w1 = field ? std::max(field->rarity1, 0) : 0;
    const std::int64_t w2 = field ? std::max(field->rarity2, 0) : 0;
    const std::int64_t w3 = field ? std::max(field->rarity3, 0) : 0;
    const std::int64_t w4 = field ? std::max(field->rarity4, 0) : 0;
    // The rarer monsters weigh double.
    const std::int64_t total = w1 + 2 * (w2 + w3 + w4);
    const auto r =
        static_cast<std::int64_t>(static_cast<double>(total) * inject<platform::RandomSource>().next());
    if (r < w1) return 1;
    if (r < w1 + 2 * w2) return 2;
    if (r < w1 + 2 * (w2 + w3)) return 3;
    if (r < total) return 4;
    // Reached with r = 0 when there is no field row or all its weights are 0.
    return 1;
}

void EnemyModel::update() {
    // The carnage goes first, so its strike and its wave are taken up by processEnemies() in the
    // same tick. The notices go last, to cover what this tick made and dropped.
    _carnage.step();
    checkRepop(false);
    processEnemies();
    _objects.sendBatches(*this, _createEvent, _removeEvent);
}

// Only places the due monsters; their CREATE notice goes out with the next update().
void EnemyModel::refresh(std::int64_t) {
    checkRepop(true);
}

void EnemyModel::checkRepop(bool stable) {
    if (!_isRepop) return;
    const double now = nowMs();
    int standing = 0;
    // Counted before any return is placed, to know whether the field was empty. Defeated and
    // captured monsters may still be listed but no longer count. States are shared objects, so
    // they are compared by address.
    for (const Enemy* enemy : _objects.list()) {
        if (&enemy->state() != &EnemyState::DEFEATED && &enemy->state() != &EnemyState::CAPTURED) ++standing;
    }
    int due = 0;
    for (auto i = static_cast<std::ptrdiff_t>(_repopList.size()) - 1; i >= 0; --i) {
        if (_repopList[static_cast<std::size_t>(i)] > now) continue;
        _repopList.erase(_repopList.begin() + i);
        // Used up even when its monster finds no free slot.
        createRandomEnemy(stable, false, false);
        ++due;
    }
    // The waiting mark is lifted only when the field was empty and a return fell due.
    if (standing == 0 && due > 0) dispatch(events::EnemyWaitingEvent(events::EnemyWaitingEvent::COMPLETE));
}

void EnemyModel::processEnemies() {
    // The length before the loop is kept to notice the tick in which the list reaches FIELD_MAX.
    const std::size_t pending = _repopList.size();
    const auto& list = _objects.list();
    for (auto i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
        Enemy& enemy = *list[static_cast<std::size_t>(i)];
        enemy.update();
        // freeSlot() sets the order to 0, so a monster that stays defeated or captured for many
        // ticks frees its slot and pays its rewards just once.
        const bool holdsSlot = enemy.location().order() > 0;
        if (&enemy.state() == &EnemyState::DEFEATED && holdsSlot) {
            freeSlot(enemy);
        } else if (&enemy.state() == &EnemyState::CAPTURED && holdsSlot) {
            freeSlot(enemy);
            sendCaptureRewards(enemy);
        }
        if (!enemy.isAlive()) {
            // The rewards were paid when the capture began; the cage bounces and the sound plays
            // only when the captured monster's life ends.
            if (&enemy.state() == &EnemyState::CAPTURED) {
                inject<HomeCageModel>().bounceCage();
                dispatch(_collectSound);
            }
            // Unlisted before it goes back to the pool, which may lend the record out again.
            _objects.removeAt(static_cast<std::size_t>(i));
            _pool->dispose(&enemy);
        }
    }
    // True only in the tick that crosses the limit, for instance from FIELD_MAX - 1 pending
    // returns to FIELD_MAX. Later ticks start at the limit and do not send the notice again.
    if (pending < FIELD_MAX && _repopList.size() >= FIELD_MAX &&
        !inject<::models::UserModel>().isPlayerExpFilled()) {
        sendFieldEmptyIfNoFever();
        if (!isCarnageRunning() &&
            inject<common::tutorial::models::TutorialModel>().checkComplete(STAGE_SCRIPT)) {
            inject<::models::UserModel>().checkPlayerMessage();
        }
    }
}

void EnemyModel::sendFieldEmptyIfNoFever() {
    // During a fever the field is about to fill again: no waiting mark.
    if (isCarnageRunning()) return;
    dispatch(events::EnemyWaitingEvent(events::EnemyWaitingEvent::START));
}

void EnemyModel::freeSlot(Enemy& enemy) {
    inject<EnemyLocationModel>().disposeLocation(enemy.location());
    // The time is noted even while returns are off; checkRepop() leaves it alone until they are
    // on.
    _repopList.push_back(nowMs() + enemy.repopTime());
}

void EnemyModel::sendCaptureRewards(const Enemy& enemy) {
    const data::EnemyParam& param = enemy.param();
    // Widened before it is doubled, so a large exp value does not overflow an int. The event
    // objects are members that are refilled for each capture.
    _expEvent.setValue(2 * static_cast<std::int64_t>(param.exp()));
    dispatch(_expEvent);
    _goldEvent.setValue(param.gold());
    dispatch(_goldEvent);
    _bookEvent.setParam(param.type(), 1);
    dispatch(_bookEvent);
    _cageEvent.setParam(param.type(), 1);
    dispatch(_cageEvent);
    dispatch(_captureEvent);
    // The defeat is counted only if a home model has been set.
    if (_home) _home->countDefeat();
    // The bag hops out where the captured monster is heading, not where it stood.
    inject<BootyModel>().createBooty(BootyModel::GOLD_BAG, enemy.moveTarget());
}

data::Enemy* EnemyModel::getAliveEnemyOnSwipe(const platform::Point& finger) {
    _candidates.clear();
    for (Enemy* enemy : _objects.list()) {
        // A monster already targeted is passed over, so that a further swipe picks another one.
        if (enemy->isTargeted()) continue;
        if (&enemy->state() != &EnemyState::WAIT && &enemy->state() != &EnemyState::DAMAGED) continue;
        const platform::Point& at = enemy->position();
        // For a monster at (300, 500) the box is x 240 to 360 and y 400 to 520, edges included.
        // Where boxes overlap, one of the hits is drawn: three hits and a draw of 0.7 give index
        // 2.
        if (finger.x >= at.x - 60 && finger.x <= at.x + 60 && finger.y >= at.y - 100 &&
            finger.y <= at.y + 20) {
            _candidates.push_back(enemy);
        }
    }
    if (_candidates.empty()) return nullptr;
    const double u = inject<platform::RandomSource>().next();
    const auto n = _candidates.size();
    return _candidates[std::min(static_cast<std::size_t>(static_cast<double>(n) * u), n - 1)];
}

// processEnemies() reports only the moment the returns reach the limit; this looks at the present
// state, so it also covers a field that was already empty. Monsters still flying off keep it
// silent.
void EnemyModel::checkWaiting() {
    if (inject<::models::UserModel>().isPlayerExpFilled() || !_objects.list().empty()) return;
    sendFieldEmptyIfNoFever();
}

void EnemyModel::reserveCarnage() {
    for (Enemy* enemy : _objects.list()) {
        // Only the monsters that still hold a slot; those already flying off are left to their flight.
        if (enemy->location().order() <= 0) continue;
        enemy->disableCapture();
        // The damage is reserved now and dealt by strike() after the delay, with the same amount.
        enemy->reserveDamage(CARNAGE_DAMAGE);
    }
    dispatch(events::FieldEvent(events::FieldEvent::SHAKE));
    dispatch(core::sound::events::SoundPlayEvent(core::sound::events::SoundPlayEvent::SE, "se08_use_item"));
    // Counted in ticks and stepped by update(), so the carnage stands still whenever the field
    // does. The pause after the strike lets processEnemies() free the slots of the defeated
    // monsters before the wave looks for room.
    _carnage = platform::TimelineBuilder(platform::TimeBase::Ticks)
                   .wait(platform::Duration::seconds(STRIKE_DELAY_S))
                   .call([this] { strike(); })
                   .wait(platform::Duration::seconds(WAVE_DELAY_S))
                   .call([this] { startWave(); })
                   .build();
}

void EnemyModel::strike() {
    for (Enemy* enemy : _objects.list()) {
        // Tested again, as a monster may have lost its slot during the delay.
        if (enemy->location().order() > 0) enemy->damage(CARNAGE_DAMAGE);
    }
}

void EnemyModel::startWave() {
    auto& tutorial = inject<common::tutorial::models::TutorialModel>();
    // One rare monster is certain. Once FEVER_SCRIPT is complete, a draw below 10 adds a second
    // and one below 1 passes both tests and adds a third: 50 gives one, 5 gives two, 0.5 gives
    // three.
    int rareCount = 1;
    if (tutorial.checkComplete(FEVER_SCRIPT)) {
        const double u = 100 * inject<platform::RandomSource>().next();
        if (u < 10) ++rareCount;
        if (u < 1) ++rareCount;
    }
    // The rare ones come first, while the most slots are free. Places that find no vacancy are
    // skipped.
    for (int i = 0; i < FIELD_MAX; ++i) createRandomEnemy(false, true, i < rareCount);
    // The wave replaces the monsters whose returns were pending; left in the list, they would come
    // on top of it.
    _repopList.clear();
    // From here on monsters return, even if reset() had left that off because FEVER_SCRIPT was not
    // complete.
    _isRepop = true;
    dispatch(AchievementCountEvent(AchievementCountEvent::FEVER, 1));
    dispatch(::events::FeverItemEvent(::events::FeverItemEvent::CONSUME, 1));
    dispatch(events::EnemyWaitingEvent(events::EnemyWaitingEvent::COMPLETE));
    // Checked after the rare draw, so the fever that completes the script still has exactly one
    // rare monster. The next script is made ready before it is started.
    if (tutorial.checkReady(FEVER_SCRIPT)) {
        dispatch(TutorialEvent(TutorialEvent::COMPLETE, FEVER_SCRIPT));
        dispatch(TutorialEvent(TutorialEvent::READY, STAGE_SCRIPT));
        dispatch(TutorialEvent(TutorialEvent::START, STAGE_SCRIPT));
    }
}

// Goes to every listed monster, with or without a slot. Unlike the carnage it deals no damage here
// and leaves slots and repop times alone.
void EnemyModel::tempBlowAll() {
    for (Enemy* enemy : _objects.list()) enemy->tempBlow();
    dispatch(events::FieldEvent(events::FieldEvent::SHAKE));
    dispatch(core::sound::events::SoundPlayEvent(core::sound::events::SoundPlayEvent::SE, "se08_use_item"));
}

}  // namespace scenes::home::models
