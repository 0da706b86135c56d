/*
 * Counts the player's deeds, unlocks achievements when a counter reaches its threshold and pays
 * out claimed rewards. Counters and claims are loaded from the store on attaching; the add methods
 * then change a counter in memory, and check compares it with the ladder's current row, saves and
 * sends UNLOCK. releaseReward records a claim and sends the events that pay, announce and save it.
 * The holders are indexed by Category, so the enum, the key table and the size of the holder array
 * must stay in step.
 */
#include "common/achievement/models/AchievementModel.h"

#include <algorithm>
#include <limits>

#include "Logger.h"
#include "common/achievement/events/AchievementEvent.h"
#include "common/achievement/events/AchievementRewardEvent.h"
#include "common/alert/event/AlertEvent.h"
#include "common/util/StoreCorrections.h"
#include "common/util/StoredValue.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "events/FeverItemEvent.h"
#include "events/GameDataEvent.h"
#include "events/GoldEvent.h"
#include "models/UserModel.h"
#include "platform/store/LocalStoreProvider.h"

namespace common::achievement::models {

using common::util::StoreCorrections;
using common::util::StoredValue;
using ::models::data::AchievementData;

namespace {

constexpr const char* STORE_NAME = "achievement";
constexpr const char* KEY_REWARD = "reward";
// The same number is written out in the alert text of releaseReward; change both together.
constexpr int FEVER_ITEM_MAX = 99;

using C = AchievementModel::Category;
// Order for loading, saving, looking up and listing. A category left out here would be neither
// loaded nor saved.
constexpr std::array FLAT_ORDER{C::Link, C::Capture, C::EnemyBook, C::Level,   C::Fever,
                                C::Gold, C::Damage,  C::MaxDamage, C::Critical};
// Order of checkAchievementAll and so of the UNLOCK events it causes; unlike the flat order, Gold
// comes before Level and Fever.
constexpr std::array CHECK_ORDER{C::Link,  C::Capture, C::EnemyBook, C::Gold,    C::Level,
                                 C::Fever, C::Damage,  C::MaxDamage, C::Critical};

// A counter as stored: missing, zero or of the wrong type reads as `fallback` (1 for the level, else 0);
// a value below it or past the counter's range is brought into it.
std::int32_t storedCounter(const nlohmann::json& data, const char* key, std::int32_t fallback,
                           StoreCorrections& corrections) {
    const auto value = StoredValue::integer(StoredValue::at(data, key), corrections, key);
    // Zero takes the fallback without a note, so a stored level of 0 quietly becomes 1.
    if (!value || *value == 0) return fallback;
    // Raised to the fallback while still 64 bits wide and narrowed only afterwards. A stored -3
    // becomes 1 for the level and 0 for the other counters, and the change is noted.
    const std::int32_t counter =
        ::models::AchievementDataModel::saturate(std::max<std::int64_t>(*value, fallback));
    if (counter != *value)
        corrections.note(key, std::to_string(*value) + " became " + std::to_string(counter));
    return counter;
}

// The claimed rewards: only an entry that is `true` is a claim.
nlohmann::json storedClaims(const nlohmann::json& data, StoreCorrections& corrections) {
    nlohmann::json claims = nlohmann::json::object();
    const auto* stored = StoredValue::object(StoredValue::at(data, KEY_REWARD), corrections, KEY_REWARD);
    if (!stored) return claims;
    for (const auto& [id, claimed] : stored->items()) {
        // Only true gets in, so checkExistsRewardById can test for the key alone. A dropped entry
        // also leaves the store at the next saveData, which replaces the whole object.
        if (claimed.is_boolean() && claimed.get<bool>()) {
            claims[id] = true;
        } else {
            corrections.note(std::string(KEY_REWARD) + "." + id,
                             std::string("was ") + (claimed.is_boolean() ? "false" : claimed.type_name()) +
                                 ", not true; the reward counts as unclaimed");
        }
    }
    return claims;
}

}  // namespace

const char* AchievementModel::categoryKey(Category category) {
    // Listed in enum order, because the enum value is the index. The strings are the keys in both
    // the store and the master data, so renaming one would cut off the saved counter.
    static constexpr const char* KEYS[] = {"link", "capture", "enemybook", "level",   "fever",
                                           "gold", "damage",  "maxdamage", "critical"};
    return KEYS[static_cast<int>(category)];
}

void AchievementModel::onAttached() {
    // The store must be set before init, which reads through this pointer.
    _so = &inject<platform::LocalStoreProvider>().store(STORE_NAME);
    init();
}

void AchievementModel::init() {
    const auto& data = _so->data();
    StoreCorrections corrections(STORE_NAME);
    _reward = storedClaims(data, corrections);
    for (const auto category : FLAT_ORDER) {
        holder(category).init(
            storedCounter(data, categoryKey(category), category == C::Level ? 1 : 0, corrections));
    }
}

// Copies all counters and claims into the store's data and flushes it. Counting alone does not get
// here: a deed that unlocks nothing stays in memory until a later save.
void AchievementModel::saveData() {
    auto& data = _so->data();
    for (const auto category : FLAT_ORDER) data[categoryKey(category)] = holder(category).value();
    data[KEY_REWARD] = _reward;
    _so->flush();
}

void AchievementModel::setAchievementData(const ::models::data::AchievementTable& table) {
    for (const auto category : FLAT_ORDER) {
        const auto ladder = table.find(categoryKey(category));
        // A category missing from the table keeps the rows it already has.
        if (ladder != table.end()) holder(category).setDataList(ladder->second);
    }
}

void AchievementModel::addCaptureEnemy(std::int64_t value, bool isReflect) {
    count(C::Capture, value, isReflect);
}
void AchievementModel::addRegisterEnemyBook(std::int64_t value, bool isReflect) {
    count(C::EnemyBook, value, isReflect);
}
void AchievementModel::addFever(std::int64_t value, bool isReflect) {
    count(C::Fever, value, isReflect);
}
void AchievementModel::addGold(std::int64_t value, bool isReflect) {
    count(C::Gold, value, isReflect);
}
void AchievementModel::addDamage(std::int64_t value, bool isReflect) {
    count(C::Damage, value, isReflect);
}
void AchievementModel::addCritical(std::int64_t value, bool isReflect) {
    count(C::Critical, value, isReflect);
}

// Bypasses count, which would add the value to the record.
void AchievementModel::maximizeDamage(std::int64_t value, bool isReflect) {
    holder(C::MaxDamage).maximize(value);
    if (isReflect) check(C::MaxDamage);
}

// Takes no reflect flag: a level gain is followed by an unlock check every time.
void AchievementModel::addLevel(std::int64_t value) {
    count(C::Level, value, true);
}

void AchievementModel::count(Category category, std::int64_t value, bool isReflect) {
    holder(category).add(value);
    if (isReflect) check(category);
}

// Advances the ladder by at most one row per call. If a counter jumps to 500 past thresholds of
// 100 and 300, this call unlocks the 100 row, and the 300 row has to wait for another check.
void AchievementModel::check(Category category) {
    auto& ladder = holder(category);
    AchievementData* next = ladder.current();
    // Stops when there is no current row, when it is already unlocked or when the counter is short
    // of it. Reaching the threshold is enough: with 100 required, 99 stops and 100 unlocks.
    if (!next || next->unlock || ladder.value() < next->value) return;
    ladder.unlockAndNext();
    // Saved before the event goes out, so that listeners to UNLOCK find the new state already
    // stored.
    saveData();
    dispatch(events::AchievementEvent(events::AchievementEvent::UNLOCK));
}

void AchievementModel::checkAchievementAll() {
    for (const auto category : CHECK_ORDER) check(category);
}

void AchievementModel::releaseReward(const std::string& id) {
    const AchievementData* row = getAchievementById(id);
    if (!row) {
        Logger::error("achievement not found - " + id);
        return;
    }
    // Gold has no cap here. For other rewards the sum may reach the cap but not pass it: a stock
    // of 95 takes a reward of 4, while a reward of 5 is refused and stays unclaimed.
    if (row->rewardType != "gold" &&
        inject<::models::UserModel>().meat() + row->rewardValue > FEVER_ITEM_MAX) {
        // A stock past the cap would lose items the player was promised: refuse before claiming.
        dispatch(alert::event::AlertEvent(alert::event::AlertEvent::OPEN, "所持数オーバー",
                                          "英雄幻晶は最大99個までしか所持できません"));
        return;
    }
    // Recorded before any event is sent, so a listener that asks checkExistsRewardById, or redraws
    // from achievementList on UPDATE, already sees the reward as claimed.
    _reward[id] = true;
    if (row->rewardType == "gold") {
        dispatch(::events::GoldEvent(::events::GoldEvent::ADD, row->rewardValue));
    } else {
        dispatch(::events::FeverItemEvent(::events::FeverItemEvent::ADD, row->rewardValue));
    }
    dispatch(events::AchievementRewardEvent(events::AchievementRewardEvent::NOTIFY, id));
    dispatch(events::AchievementRewardEvent(events::AchievementRewardEvent::UPDATE, id));
    dispatch(core::sound::events::SoundPlayEvent(core::sound::events::SoundPlayEvent::SE, "se01_get"));
    // A paid reward must not be lost to a crash before the next regular save.
    dispatch(::events::GameDataEvent(::events::GameDataEvent::SAVE));
}

// True means that no claim is recorded, which also holds for a locked row or an unknown id.
// Callers must test the unlock themselves, as checkExistsReward does.
bool AchievementModel::checkExistsRewardById(const std::string& id) const {
    return !_reward.contains(id);
}

template <class Visit>
void AchievementModel::forEachRow(Visit visit) const {
    for (const auto category : FLAT_ORDER) {
        for (const auto& row : holder(category).list()) visit(row);
    }
}

bool AchievementModel::checkExistsReward() const {
    bool exists = false;
    forEachRow([&](const AchievementData& row) {
        // The visit cannot be stopped early; once a reward is found, the short circuit just skips
        // further lookups.
        exists = exists || (row.unlock && checkExistsRewardById(row.id));
    });
    return exists;
}

int AchievementModel::getAchievementUnlockNum() const {
    int unlocked = 0;
    forEachRow([&](const AchievementData& row) { unlocked += row.unlock ? 1 : 0; });
    return unlocked;
}

// Returns the first match in flat order, or null for an unknown id, which callers must handle.
const AchievementData* AchievementModel::getAchievementById(const std::string& id) const {
    for (const auto category : FLAT_ORDER) {
        if (const auto* row = holder(category).getById(id)) return row;
    }
    return nullptr;
}

std::int32_t AchievementModel::getCurrentValue(const std::string& type) const {
    for (const auto category : FLAT_ORDER) {
        if (type == categoryKey(category)) return holder(category).value();
    }
    // An unknown category name reads as 0, the same as a counter that has not started.
    return 0;
}

// Sorts the visible rows into three groups, each in flat order, and joins them. The pointers lead
// into the holders' own rows, so fetch the list anew after setAchievementData.
std::vector<const AchievementData*> AchievementModel::achievementList() {
    std::vector<const AchievementData*> unclaimed, locked, claimed;
    std::int64_t previousValue = std::numeric_limits<std::int32_t>::max();
    bool previousUnlocked = false;
    for (const auto category : FLAT_ORDER) {
        for (auto& row : holder(category).list()) {
            // A secret row is revealed once the row before it is unlocked and has a lower value:
            // with the 50 row unlocked, the 100 row shows, but a 300 row after it waits for the
            // 100 row. The change is written into the row itself, so this method cannot be const.
            if (row.value > previousValue && previousUnlocked) row.secret = 0;
            previousValue = row.value;
            previousUnlocked = row.unlock;
            if (row.secret != 0) continue;
            if (!row.unlock) {
                locked.push_back(&row);
            } else if (checkExistsRewardById(row.id)) {
                unclaimed.push_back(&row);
            } else {
                claimed.push_back(&row);
            }
        }
    }
    unclaimed.insert(unclaimed.end(), locked.begin(), locked.end());
    unclaimed.insert(unclaimed.end(), claimed.begin(), claimed.end());
    return unclaimed;
}

}  // namespace common::achievement::models
