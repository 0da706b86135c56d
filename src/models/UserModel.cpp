/*
 * Holds the player's level, gold, meat and cool-down ends in memory, between the local store and
 * the listeners of the refresh events. onAttached() has to run first, since it fetches the store
 * and the clock; restoreData() then reads the store and needs the player and area tables filled.
 * Later changes stay in memory until saveData() writes them under the same keys. Cool-downs are
 * kept as end times in epoch milliseconds and measured against currentTime().
 */
#include "models/UserModel.h"

#include <algorithm>

#include "Const.h"
#include "Logger.h"
#include "common/achievement/events/AchievementCountEvent.h"
#include "common/achievement/models/AchievementModel.h"
#include "common/util/SafeInt.h"
#include "common/util/StoreCorrections.h"
#include "common/util/StoredValue.h"
#include "core/advert/models/AdvertAppLovinModel.h"
#include "core/notification/events/LocalNotificationEvent.h"
#include "events/LoginBonusEvent.h"
#include "events/RefreshEvent.h"
#include "models/AreaDataModel.h"
#include "models/MonsterDataModel.h"
#include "models/PlayerDataModel.h"
#include "models/PlayerMessageDataModel.h"
#include "models/SettingDataModel.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/time/Clock.h"
#include "scenes/home/events/MessageEvent.h"

namespace models {

namespace {

using common::util::SafeInt;
using common::util::StoreCorrections;
using common::util::StoredValue;
using Json = nlohmann::json;

constexpr const char* STORE_NAME = "user";
constexpr const char* KEY_EXP = "exp";
constexpr const char* KEY_BP = "bp";
constexpr const char* KEY_GOLD = "gold";
constexpr const char* KEY_MEAT = "meat";
constexpr const char* KEY_LAST_LOGIN = "lastlogin";
constexpr const char* KEY_COOL_ADVENTURE = "cool_adventure";
constexpr const char* KEY_COOL_VIDEO = "cool_video";

const Json& defaultBp() {
    static const Json bp = {{"current", 3}, {"time", 0}};
    return bp;
}

// Rounds down below zero too, where integer division would round towards it: -1500 ms gives -1 - 1
// = -2 s.
std::int64_t floorSeconds(std::int64_t ms) {
    return ms / 1000 - ((ms % 1000 < 0) ? 1 : 0);
}

// A stored amount held to [0, most].
std::int64_t storedAmount(const Json& data, const char* key, std::int64_t fallback, std::int64_t most,
                          StoreCorrections& corrections) {
    // The fallback passes through the same limits as a stored number. The notes only record a
    // correction; the clamp at the end makes it.
    const std::int64_t amount =
        StoredValue::number(StoredValue::at(data, key), corrections, key).value_or(fallback);
    if (amount < 0) corrections.note(key, std::to_string(amount) + " (a negative count) became 0");
    if (amount > most)
        corrections.note(key, std::to_string(amount) + " became its most, " + std::to_string(most));
    return std::clamp<std::int64_t>(amount, 0, most);
}

}  // namespace

void UserModel::onAttached() {
    _so = &inject<platform::LocalStoreProvider>().store(STORE_NAME);
    _clock = &inject<platform::Clock>();
    _bp = defaultBp();
    _lastLogin = 0;
    fixClockBase();
}

// The two readings belong together: currentTime() adds the monotonic time run since then to the
// epoch reading, so a change of the device's clock has no effect until this is called again.
void UserModel::fixClockBase() {
    _baseEpochMs = _clock->epochMs();
    _baseRunMs = _clock->monotonicMs();
}

void UserModel::restoreData() {
    const Json& data = _so->data();
    StoreCorrections corrections(STORE_NAME);
    const Json* exp = StoredValue::object(StoredValue::at(data, KEY_EXP), corrections, KEY_EXP);
    // Without a stored object an empty one goes in, so the fallbacks in restoreExp() apply: level
    // 1, 0 EXP and the maximum of that level's row.
    restoreExp(exp ? *exp : Json::object(), corrections);
    refresh(events::RefreshEvent::EXP);

    const Json* bp = StoredValue::object(StoredValue::at(data, KEY_BP), corrections, KEY_BP);
    // Kept as raw JSON and saved back in the same form.
    _bp = bp ? *bp : defaultBp();

    _gold = storedAmount(data, KEY_GOLD, GOLD_DEFAULT, GOLD_MAX, corrections);
    refresh(events::RefreshEvent::GOLD);
    _meat = storedAmount(data, KEY_MEAT, MEAT_DEFAULT, MEAT_MAX, corrections);
    refresh(events::RefreshEvent::MEAT);

    // Written back as it was stored, unless it is no time or one before 1970.
    const Json* lastLogin = StoredValue::at(data, KEY_LAST_LOGIN);
    const auto lastLoginTime = StoredValue::time(lastLogin, corrections, KEY_LAST_LOGIN);
    _lastLogin = lastLoginTime && *lastLoginTime > 0 ? *lastLogin : Json(0);
    // Has to come before the cool-downs are read, because their latest allowed end is reckoned
    // from currentTime().
    fixClockBase();
    // With no areas loaded this stays 0, and a stored adventure end in the future would be cut
    // down to the present moment.
    std::int64_t longestGate = 0;
    for (const auto& area : inject<AreaDataModel>().list())
        longestGate = std::max<std::int64_t>(longestGate, area.coolTime);
    _coolAdventureTime = storedCoolDownEnd(KEY_COOL_ADVENTURE, longestGate, corrections);
    _coolRewardedVideoTime = storedCoolDownEnd(
        KEY_COOL_VIDEO, core::advert::models::AdvertAppLovinModel::REWARDED_VIDEO_COOL_TIME, corrections);
}

// Limits a stored end to now plus the longest cool-down. With now at 1,000,000 ms and a longest of
// 60 s the limit is 1,060,000: an end of 1,050,000 stays, while 5,000,000 becomes 1,060,000. An
// end already past is kept, as remainingUntil() gives 0 for it.
std::int64_t UserModel::storedCoolDownEnd(const char* key, std::int64_t longestSeconds,
                                          StoreCorrections& corrections) const {
    const std::int64_t end =
        StoredValue::time(StoredValue::at(_so->data(), key), corrections, key).value_or(0);
    // An end further off than any cool-down reaches would keep the gate or the video shut for good.
    const std::int64_t latest = SafeInt::add(currentTime(), SafeInt::mul(longestSeconds, 1000));
    if (end <= latest) return end;
    corrections.note(key, std::to_string(end) + " (further off than the longest cool-down) became " +
                              std::to_string(latest));
    return latest;
}

void UserModel::restoreExp(const Json& stored, StoreCorrections& corrections) {
    const std::int64_t storedLevel =
        StoredValue::integer(StoredValue::at(stored, "level"), corrections, "exp.level").value_or(1);
    // A level below 1 has no row of the table: it counts as level 1 with an empty bar.
    const std::int64_t level = std::max<std::int64_t>(1, storedLevel);
    _player = rowForLevel(level);
    if (!_player) Logger::error("the player table has no row for level " + std::to_string(level));
    const std::int64_t rowMax = _player ? _player->exp : 0;
    std::int64_t current =
        StoredValue::count(StoredValue::at(stored, "current"), corrections, "exp.current").value_or(0);
    // A stored maximum wins over the table's, so a bar in progress keeps its length even if the
    // row's value has changed.
    std::int64_t max =
        StoredValue::count(StoredValue::at(stored, "max"), corrections, "exp.max").value_or(rowMax);
    if (storedLevel < 1) {
        corrections.note("exp.level", std::to_string(storedLevel) + " (below 1) became level 1 with 0 EXP");
        current = 0;
        max = rowMax;
    }
    _exp = data::Exp(level, current, max);
}

void UserModel::saveData() {
    // A reference to the store's own JSON, so the assignments below change it in place; flush()
    // comes last to cover them all.
    Json& data = _so->data();
    data[KEY_EXP] = {{"level", _exp.level()}, {"current", _exp.current()}, {"max", _exp.max()}};
    data[KEY_BP] = _bp;
    data[KEY_GOLD] = _gold;
    data[KEY_MEAT] = _meat;
    data[KEY_LAST_LOGIN] = _lastLogin;
    data[KEY_COOL_ADVENTURE] = _coolAdventureTime;
    data[KEY_COOL_VIDEO] = _coolRewardedVideoTime;
    _so->flush();
}

// Levels past the end of the table start over from its first level. With 10 rows, level 25 gives
// (25 - 1) % 10 = 4 and so the row of level 5. This relies on the rows being numbered from 1
// without gaps or repeats, since the row count serves as the highest level; a number without a row
// gives null.
const data::PlayerData* UserModel::rowForLevel(std::int64_t level) const {
    const auto& table = inject<PlayerDataModel>();
    const std::int64_t rows = table.dataNum();
    if (rows <= 0) return nullptr;
    const std::int64_t wrapped = (std::max<std::int64_t>(level, 1) - 1) % rows;
    return table.getDataByLevel(static_cast<int>(1 + wrapped));
}

// Falls back to a default-constructed row, so callers need no null check.
const data::PlayerData& UserModel::player() const {
    static const data::PlayerData none;
    return _player ? *_player : none;
}

void UserModel::addExp(std::int64_t value) {
    // EXP beyond the end of the bar is dropped: at 90 of 100, adding 30 gives 100. The level does
    // not rise here; that takes a call to addLevel().
    _exp.setCurrent(std::min(SafeInt::add(_exp.current(), value), _exp.max()));
    refresh(events::RefreshEvent::EXP);
}

void UserModel::addLevel() {
    if (!isPlayerExpFilled()) {
        Logger::warning("a level-up was asked for while the experience bar is not full");
        return;
    }
    // Both values are read from the old bar, which is replaced below.
    const std::int64_t carry = _exp.current() - _exp.max();
    const std::int64_t level = SafeInt::add(_exp.level(), 1);
    // If the new level has no row, the previous one stays in use and also supplies the new bar's
    // maximum, while the level still goes up.
    if (const auto* row = rowForLevel(level)) _player = row;
    _exp = data::Exp(level, carry, player().exp);
    inject<common::achievement::models::AchievementModel>().addLevel(1);
    refresh(events::RefreshEvent::EXP);
}

// With isReflect false the gold changes without a refresh event; the achievement event is sent
// either way and carries the flag along.
void UserModel::addGold(std::int64_t value, bool isReflect) {
    _gold = std::min(SafeInt::add(_gold, value), GOLD_MAX);
    if (isReflect) refresh(events::RefreshEvent::GOLD);
    // The achievement counts what was earned, before the cap.
    dispatch(common::achievement::events::AchievementCountEvent(
        common::achievement::events::AchievementCountEvent::GOLD, value, isReflect));
}

void UserModel::consumeGold(std::int64_t value) {
    _gold = SafeInt::sub(_gold, value);
    refresh(events::RefreshEvent::GOLD);
}

void UserModel::addFeverItem(std::int64_t value) {
    _meat = std::min(SafeInt::add(_meat, value), MEAT_MAX);
    refresh(events::RefreshEvent::MEAT);
}

void UserModel::consumeFeverItem(std::int64_t value) {
    _meat = SafeInt::sub(_meat, value);
    refresh(events::RefreshEvent::MEAT);
}

void UserModel::addCoolAdventureTime(std::int64_t seconds) {
    using core::notification::events::LocalNotificationEvent;
    _coolAdventureTime = SafeInt::add(currentTime(), SafeInt::mul(seconds, 1000));
    // The cancel goes out before the register because both use the same id; in the reverse order
    // it would be aimed at the new notification. The time is passed in whole seconds, unlike the
    // end itself, which is in milliseconds.
    dispatch(LocalNotificationEvent(LocalNotificationEvent::CANCEL, ADVENTURE_NOTIFICATION_ID));
    dispatch(LocalNotificationEvent(LocalNotificationEvent::REGISTER, ADVENTURE_NOTIFICATION_ID,
                                    Const::NOTIFICATION_COOLTIME_TEXT, floorSeconds(_coolAdventureTime)));
}

void UserModel::addCoolRewardedVideoTime(std::int64_t seconds) {
    _coolRewardedVideoTime = SafeInt::add(currentTime(), SafeInt::mul(seconds, 1000));
}

void UserModel::checkLoginBonus() {
    dispatch(events::LoginBonusEvent(events::LoginBonusEvent::CLOSE));
}

// With an epoch base of 10,000, a run base of 200 and a monotonic reading of 700, the result is
// 10,500.
std::int64_t UserModel::currentTime() const {
    return SafeInt::add(_baseEpochMs, SafeInt::sub(_clock->monotonicMs(), _baseRunMs));
}

std::int64_t UserModel::remainingUntil(std::int64_t end) const {
    const std::int64_t now = currentTime();
    // At the end itself nothing remains, and a past end gives 0, not a negative time.
    return now < end ? SafeInt::sub(end, now) : 0;
}

std::int64_t UserModel::getRemainingCoolAdventureTime() const {
    std::int64_t longest = 0;
    for (const auto& area : inject<AreaDataModel>().list())
        longest = std::max<std::int64_t>(longest, area.coolTime);
    // Capped by the longest area cool-down, even if addCoolAdventureTime() was given more; without
    // areas the answer is 0. The video's remaining time has no such cap.
    return std::min(remainingUntil(_coolAdventureTime), SafeInt::mul(longest, 1000));
}

std::int64_t UserModel::getRemainingCoolRewardedVideoTime() const {
    return remainingUntil(_coolRewardedVideoTime);
}

std::int64_t UserModel::getForceTotal() const {
    // Worked out in floating point and turned into an integer only afterwards, so a ratio below 1
    // is not lost before the multiplication.
    const double share = inject<SettingDataModel>().ratioMonster() *
                         static_cast<double>(inject<MonsterDataModel>().getMonsterForceTotal());
    return SafeInt::add(player().atk, SafeInt::truncate(share));
}

void UserModel::checkPlayerMessage() {
    const std::int64_t t = _clock->monotonicMs();
    // Exactly one interval after the last message is still too soon; the next millisecond passes.
    // Only a message that goes out moves _lastMessageTime, so calls made too early do not prolong
    // the wait.
    if (SafeInt::add(_lastMessageTime, MESSAGE_INTERVAL_MS) >= t) return;
    _lastMessageTime = t;
    // Looks the line up by the level of the row in use, which rowForLevel() has wrapped into the
    // table, not by the level reached. A level without lines still sends the event, with an empty
    // text.
    dispatch(scenes::home::events::MessageEvent(
        scenes::home::events::MessageEvent::SHOW,
        inject<PlayerMessageDataModel>().getRandomMessage(player().level)));
}

void UserModel::refresh(framework::EventType type) const {
    dispatch(events::RefreshEvent(type));
}

}  // namespace models
