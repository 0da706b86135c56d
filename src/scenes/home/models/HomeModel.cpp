/*
 * Runs the home scene: it restores and saves the store "home", loads the textures, resets and
 * steps the object models in a fixed order and turns swipes into attacks. restoreData takes the
 * defeat counts and the field id from the store, reset takes the monsters and refill times, and
 * saveData writes them all back. A swipe marks a monster and queues it, and a waiting hero is sent
 * at the next queued monster that can still be hit. When the field changes, resetEnemy empties the
 * saved monsters and keeps later saves from writing any until the next reset.
 */
#include "scenes/home/models/HomeModel.h"

#include <algorithm>

#include "Logger.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "common/util/StoreCorrections.h"
#include "common/util/StoredValue.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "models/FieldDataModel.h"
#include "models/MonsterDataModel.h"
#include "models/TutorialDataModel.h"
#include "models/UserModel.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/time/Clock.h"
#include "scenes/home/events/EnemyWaitingEvent.h"
#include "scenes/home/events/PlayerAttackEvent.h"
#include "scenes/home/models/BootyModel.h"
#include "scenes/home/models/BossModel.h"
#include "scenes/home/models/EffectModel.h"
#include "scenes/home/models/EnemyModel.h"
#include "scenes/home/models/HomeCageModel.h"
#include "scenes/home/models/MeatModel.h"
#include "scenes/home/models/PlayerModel.h"

namespace scenes::home::models {

namespace {

using common::indicator::events::IndicatorEvent;
using common::tutorial::events::TutorialEvent;
using common::util::StoreCorrections;
using common::util::StoredValue;
using events::PlayerAttackEvent;
using Json = nlohmann::json;

constexpr const char* STORE_NAME = "home";
constexpr const char* KEY_FIELD = "field";
constexpr const char* KEY_FIELD_ID = "fieldId";
constexpr const char* KEY_TIME = "time";
constexpr const char* KEY_ENEMY = "enemy";
constexpr const char* KEY_REPOP = "repop";
constexpr const char* SCENE_NAME = "home";
// The overlay's first figure is cut from this atlas, whatever the level's scripts show.
constexpr const char* FIRST_FIGURE_ATLAS = "figure101";
// Reserved once, so that refilling the draw list needs no allocation up to this size; the vector
// still grows past it.
constexpr std::size_t MOVABLES_CAPACITY = 512;

// The monsters saved in the store, skipping entries of the wrong shape; none when the list is missing.
std::optional<std::vector<EnemyModel::SavedEnemy>> savedEnemies(const Json& data,
                                                                StoreCorrections& corrections) {
    const Json* stored = StoredValue::at(data, KEY_ENEMY);
    // A missing list and an empty one stay distinct: only the first gives nullopt, which
    // EnemyModel::reset answers with twenty new monsters.
    if (!stored) return std::nullopt;
    if (!stored->is_array()) {
        corrections.note(KEY_ENEMY,
                         std::string("was ") + stored->type_name() + ", not a list; taken as missing");
        return std::nullopt;
    }
    std::vector<EnemyModel::SavedEnemy> enemies;
    for (const Json& entry : *stored) {
        const Json* type = entry.is_object() ? StoredValue::at(entry, "type") : nullptr;
        const auto lineId = entry.is_object() ? StoredValue::integer(StoredValue::at(entry, "lineId"),
                                                                     corrections, "enemy.lineId")
                                              : std::nullopt;
        if (!type || !type->is_string() || !lineId) {
            corrections.note(KEY_ENEMY, "held an entry of the wrong shape; skipped");
            continue;
        }
        enemies.push_back({type->get<std::string>(), static_cast<int>(*lineId)});
    }
    return enemies;
}

// Takes the monsters whose code the master data lacks out of `saved`, in their order.
std::vector<EnemyModel::SavedEnemy> takeUnknown(std::vector<EnemyModel::SavedEnemy>& saved,
                                                const ::models::MonsterDataModel& monsters) {
    std::vector<EnemyModel::SavedEnemy> unknown;
    // The predicate also collects: with codes a, x, b and no row for x, `saved` is left with a, b
    // and the result holds x. The entry is copied out before erase_if overwrites or drops it.
    std::erase_if(saved, [&](const EnemyModel::SavedEnemy& enemy) {
        if (monsters.getDataById(enemy.type)) return false;
        Logger::warning("home: no monster row for the saved code " + enemy.type + "; kept for the next save");
        unknown.push_back(enemy);
        return true;
    });
    return unknown;
}

std::vector<double> savedRepops(const Json& data, StoreCorrections& corrections) {
    std::vector<double> times;
    const Json* stored = StoredValue::at(data, KEY_REPOP);
    if (!stored || !stored->is_array()) return times;
    for (const Json& time : *stored) {
        // Integers and fractions both pass. Skipping a bad value leaves the other times in their
        // saved order, the order in which the slots were freed.
        if (time.is_number() && std::isfinite(time.get<double>())) {
            times.push_back(time.get<double>());
        } else {
            corrections.note(KEY_REPOP, "held a value that is not a time; skipped");
        }
    }
    return times;
}

std::int64_t savedTime(const Json& data, StoreCorrections& corrections) {
    // A time that is missing or unusable becomes 0; EnemyModel::reset bases no decision on it.
    return StoredValue::time(StoredValue::at(data, KEY_TIME), corrections, KEY_TIME).value_or(0);
}

}  // namespace

// Fetches the store that restoreData, saveData, reset and the field changes all reach through
// `_so`, so it has to run before them.
void HomeModel::onAttached() {
    _so = &inject<platform::LocalStoreProvider>().store(STORE_NAME);
    _movables.reserve(MOVABLES_CAPACITY);
}

void HomeModel::restoreData() {
    Json& data = _so->data();
    StoreCorrections corrections(STORE_NAME);
    auto& fields = inject<::models::FieldDataModel>();
    if (StoredValue::object(StoredValue::at(data, KEY_FIELD), corrections, KEY_FIELD)) {
        for (const auto& [id, stored] : data[KEY_FIELD].items()) {
            // An entry without a usable count is passed over, and its row keeps the number it
            // already has.
            const auto count = StoredValue::count(&stored, corrections, std::string(KEY_FIELD) + "." + id);
            if (!count) continue;
            // A field the master data no longer has stays in the store, carried on by the next save.
            if (!fields.getDataById(id)) {
                Logger::warning("home: no field row for the stored id " + id + "; kept for the next save");
                continue;
            }
            fields.restore(id, *count);
        }
    } else {
        data[KEY_FIELD] = Json::object();
    }
    const Json* fieldId = StoredValue::at(data, KEY_FIELD_ID);
    const bool hasFieldId = fieldId && fieldId->is_string() && !fieldId->get<std::string>().empty();
    if (fieldId && !fieldId->is_string())
        corrections.note(KEY_FIELD_ID,
                         std::string("was ") + fieldId->type_name() + ", not a text; taken as missing");
    // A missing, empty or non-text id falls back to NO_FIELD_ID. init and changeField set `_field`
    // from the user model instead, so a later call of either replaces this choice.
    _field = fields.getDataById(hasFieldId ? fieldId->get<std::string>() : NO_FIELD_ID);
}

void HomeModel::saveData() {
    // Until reset has loaded the stored monsters into the enemy model, a save would write that
    // model's empty list over them.
    if (!_isReset) return;
    Json& data = _so->data();
    // Built aside, because the loop below still reads the old object under the same key.
    Json field = Json::object();
    // Entries of fields unknown to the master data are carried as they were stored.
    auto& fields = inject<::models::FieldDataModel>();
    if (data[KEY_FIELD].is_object()) {
        for (const auto& [id, stored] : data[KEY_FIELD].items()) {
            if (!fields.getDataById(id)) field[id] = stored;
        }
    }
    // Carried ids have no row, so the two groups cannot overwrite each other: with a stored as 3
    // and z as 5, a row for a now at 4 and none for z, the result is a: 4, z: 5.
    for (const auto& row : fields.list()) field[row.id] = row.numDefeated;
    data[KEY_FIELD] = std::move(field);
    data[KEY_FIELD_ID] = _field ? _field->id : NO_FIELD_ID;
    data[KEY_TIME] = inject<platform::Clock>().epochMs();
    // After resetEnemy the emptied lists in the store stay untouched until the next reset clears
    // this flag.
    if (!_isEnemyForgotten) {
        auto& enemies = inject<EnemyModel>();
        Json enemy = Json::array();
        for (const data::Enemy* monster : enemies.enemyList()) {
            // Only monsters that still hold their slot come back, so a line never holds more than four.
            if (!monster->checkSaveTarget() || monster->location().order() <= 0) continue;
            // The line is stored but not the place within it; a returning monster joins the back
            // of its line.
            enemy.push_back({{"type", monster->param().type()}, {"lineId", monster->location().lineId()}});
        }
        // Monsters without a master row never reach the enemy model, so they must be added here or
        // this save would lose them.
        for (const auto& carried : _carriedEnemies)
            enemy.push_back({{"type", carried.type}, {"lineId", carried.lineId}});
        data[KEY_ENEMY] = std::move(enemy);
        data[KEY_REPOP] = enemies.repopList();
    }
    _so->flush();
}

// Hands itself to the player and enemy models, then gathers the atlases for this field and level.
// The indicator started here is ended by reportReady once the textures are in. A missing field row
// costs only the backdrop; the rest still loads.
void HomeModel::init() {
    dispatch(IndicatorEvent(IndicatorEvent::START));
    inject<PlayerModel>().injectHomeModel(*this);
    inject<EnemyModel>().injectHomeModel(*this);
    auto& user = inject<::models::UserModel>();
    _field = inject<::models::FieldDataModel>().getDataById(user.field());
    std::vector<std::string> atlases{"home"};
    if (_field) {
        atlases.push_back("background_" + _field->map);
    } else {
        Logger::error("home: no field row for the player's field " + user.field() + "; no backdrop");
    }
    atlases.insert(atlases.end(), {"chara", "story"});
    // Pads the level to two digits by keeping the last two characters: 7 becomes "07" and asks for
    // "stage07", 12 becomes "012" and asks for "stage12".
    const std::string level = "0" + std::to_string(user.playerLevel());
    const auto figures = inject<::models::TutorialDataModel>().getFigureTextureNameList(
        "stage" + level.substr(level.size() - 2));
    atlases.insert(atlases.end(), figures.begin(), figures.end());
    // The level's own figures may already include this atlas, so it is added only when absent and
    // not listed twice.
    if (std::find(atlases.begin(), atlases.end(), FIRST_FIGURE_ATLAS) == atlases.end()) {
        atlases.push_back(FIRST_FIGURE_ATLAS);
    }
    // The callback holds `this`, so the model must still exist when loading ends.
    initTextures(std::move(atlases), [this] { reportReady(); });
}

void HomeModel::dispose() {
    disposeTextures({"home", "chara", "story"});
}

void HomeModel::reportReady() const {
    dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
    dispatch(
        core::scene::events::SceneChangeEvent(core::scene::events::SceneChangeEvent::COMPLETE, SCENE_NAME));
}

void HomeModel::reset() {
    // Queue entries point at enemy records of the previous visit, so they go before the enemy
    // model is rebuilt.
    _queue.clear();
    inject<PlayerModel>().reset();
    const Json& data = _so->data();
    StoreCorrections corrections(STORE_NAME);
    auto enemies = savedEnemies(data, corrections);
    // Unknown codes are taken out before the enemy model sees the list. The result replaces the
    // old carried list: the store already holds those entries, and appending would double them
    // with each visit.
    _carriedEnemies = enemies ? takeUnknown(*enemies, inject<::models::MonsterDataModel>())
                              : std::vector<EnemyModel::SavedEnemy>{};
    inject<EnemyModel>().reset(enemies, savedRepops(data, corrections), savedTime(data, corrections));
    inject<BootyModel>().reset();
    inject<MeatModel>().reset();
    inject<BossModel>().reset();
    inject<HomeCageModel>().reset();
    inject<EffectModel>().reset();
    // The enemy model now matches the store, so saveData may write, monsters included, even after
    // an earlier resetEnemy.
    _isReset = true;
    _isEnemyForgotten = false;
}

// The order counts within a frame: whatever an earlier model changes in its step is already in
// place when the later ones run.
void HomeModel::update() {
    inject<PlayerModel>().update();
    inject<EnemyModel>().update();
    inject<BootyModel>().update();
    inject<MeatModel>().update();
    inject<BossModel>().update();
    inject<HomeCageModel>().update();
    inject<EffectModel>().update();
}

// Gathers the live objects of all seven models into one reused vector. The returned reference
// shows new contents after the next call, and the records still belong to their models, so neither
// should be kept across frames.
const std::vector<data::Movable*>& HomeModel::getMovableList() {
    _movables.clear();
    const auto append = [this](const auto& list) {
        _movables.insert(_movables.end(), list.begin(), list.end());
    };
    append(inject<PlayerModel>().playerList());
    append(inject<EnemyModel>().enemyList());
    append(inject<BootyModel>().bootyList());
    append(inject<MeatModel>().meatList());
    append(inject<BossModel>().bossList());
    append(inject<HomeCageModel>().cageList());
    append(inject<EffectModel>().effectList());
    // std::sort does not keep the order of appending for equal elements, so drawsBefore alone
    // decides who is drawn first.
    std::sort(_movables.begin(), _movables.end(), data::Movable::drawsBefore);
    return _movables;
}

// One call may both mark a monster and send a hero, and the hero goes for the next queued monster,
// not necessarily the one just marked. A monster marked while no hero is free stays queued for a
// later call. Once the player's experience is filled, neither happens.
void HomeModel::updateSwipeField(const platform::Point& finger) {
    if (inject<::models::UserModel>().isPlayerExpFilled()) return;
    if (data::Enemy* enemy = inject<EnemyModel>().getAliveEnemyOnSwipe(finger)) {
        // Marking keeps the monster out of later getAliveEnemyOnSwipe results, so it is not queued
        // a second time.
        enemy->targeted();
        _queue.push({enemy, enemy->id()});
    }
    // The hero is sought before the queue is touched: getNextAttackTarget removes what it returns,
    // so popping first would lose the target whenever no hero is free.
    data::Player* player = inject<PlayerModel>().getRandomWaitingPlayer();
    if (!player) return;
    data::Enemy* head = getNextAttackTarget();
    if (!head) return;
    // The span covers the local `head`, so it is valid only during this call.
    player->attack(head->id(), head->position(), std::span(&head, 1));
    dispatch(PlayerAttackEvent(PlayerAttackEvent::START));
}

// Only announces the pretended attack, and only while a hero is waiting; no hero is sent and the
// queue stays as it is.
void HomeModel::completeSwipeField(const platform::Point&) {
    if (inject<::models::UserModel>().isPlayerExpFilled()) return;
    if (inject<PlayerModel>().hasWaitingPlayer()) dispatch(PlayerAttackEvent(PlayerAttackEvent::PRETEND));
}

// Pops until an entry passes, dropping the failed ones for good; null once the queue is empty.
data::Enemy* HomeModel::getNextAttackTarget() {
    while (!_queue.empty()) {
        const TargetQueue::Entry entry = _queue.pop();
        // Enemy records come from a pool and can be reused while queued. If a record was queued
        // under id 1000000005 and now carries 1000000130, the ids differ and the entry is skipped,
        // so a new monster is not hit for an old swipe.
        if (entry.enemy->id() == entry.id && entry.enemy->isAlive() && entry.enemy->isStanding())
            return entry.enemy;
    }
    return nullptr;
}

void HomeModel::countDefeat() {
    if (_field) _field->countDefeat();
}

// Looks the boss up at the fixed BOSS_POINT in place of a finger position, and does nothing when
// no living boss is there.
void HomeModel::startPlayerRollingAttack() {
    data::Boss* boss = inject<BossModel>().getAliveBossOnSwipe(BOSS_POINT);
    if (!boss) return;
    boss->wait();
    data::Player* player = inject<PlayerModel>().getRandomWaitingPlayer();
    if (!player) {
        Logger::error("home: the boss is ready but no hero is waiting");
        return;
    }
    player->rollingAttack(boss->id(), boss->position());
    dispatch(core::sound::events::SoundPlayEvent(core::sound::events::SoundPlayEvent::SE, "se04_slash"));
}

// The meat model enters the fever first, so listeners of the two events that follow find it
// already begun.
void HomeModel::startFever() {
    inject<MeatModel>().startFever();
    dispatch(TutorialEvent(TutorialEvent::READY, "stage01_101"));
    dispatch(events::EnemyWaitingEvent(events::EnemyWaitingEvent::COMPLETE));
}

void HomeModel::carnageEnemy() {
    inject<EnemyModel>().reserveCarnage();
}

void HomeModel::refreshEnemy() {
    StoreCorrections corrections(STORE_NAME);
    // The time passed on is the one in the store, as saveData last wrote it, not the present time.
    inject<EnemyModel>().refresh(savedTime(_so->data(), corrections));
}

// Empties the stored monsters and refill times and flushes at once, leaving the live field alone.
// Carried monsters of unknown codes are given up too, since saveData skips them along with the
// rest.
void HomeModel::resetEnemy() {
    Json& data = _so->data();
    data[KEY_ENEMY] = Json::array();
    data[KEY_REPOP] = Json::array();
    // The monsters of the old field must not come back onto the new one through a later save.
    _isEnemyForgotten = true;
    _so->flush();
}

// The user model must already name the new field. The id is only set in the store's data here and
// reaches storage with a later flush.
void HomeModel::changeField() {
    const std::string& id = inject<::models::UserModel>().field();
    _field = inject<::models::FieldDataModel>().getDataById(id);
    if (!_field) Logger::error("home: no field row for the player's field " + id);
    _so->data()[KEY_FIELD_ID] = _field ? _field->id : NO_FIELD_ID;
    const bool expeditionDone =
        inject<common::tutorial::models::TutorialModel>().checkComplete("expedition001");
    // Until the expedition tutorial is complete it is the one announced; afterwards it is the same
    // one startFever announces.
    dispatch(TutorialEvent(TutorialEvent::READY, expeditionDone ? "stage01_101" : "expedition001"));
}

}  // namespace scenes::home::models
