#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/BaseModel.h"
#include "models/data/Exp.h"
#include "models/data/PlayerData.h"

namespace platform {
class Clock;
class LocalStore;
}  // namespace platform

namespace common::util {
class StoreCorrections;
}

namespace models {

// The player's own state for the whole run: level and experience bar, gold, fever items ("meat"), the
// current row of the player table and the ends of the gate's and the rewarded video's cool-downs, kept
// in the store "user". Only the resource commands change it; every change is answered by a
// RefreshEvent so that the views showing the value redraw themselves. Reading is open to everyone.
class UserModel final : public core::BaseModel {
  public:
    static constexpr std::int64_t GOLD_MAX = 999'999'999;
    static constexpr std::int64_t MEAT_MAX = 99;
    static constexpr std::int64_t GOLD_DEFAULT = 0;
    static constexpr std::int64_t MEAT_DEFAULT = 0;
    // The gap between two idle lines of the heroine, in run-time milliseconds.
    static constexpr std::int64_t MESSAGE_INTERVAL_MS = 20'000;
    // The notification that the gate can be used again.
    static constexpr int ADVENTURE_NOTIFICATION_ID = 2;

    // Loading and saving.
    void restoreData();
    void completeLoadData() { _isSaveDataLoaded = true; }
    void saveData();
    bool isSaveDataLoaded() const { return _isSaveDataLoaded; }

    // Resource changes, each called by its command.
    void addExp(std::int64_t value);
    void addGold(std::int64_t value, bool isReflect);
    void consumeGold(std::int64_t value);
    void addFeverItem(std::int64_t value);
    void consumeFeverItem(std::int64_t value);
    void addCoolAdventureTime(std::int64_t seconds);
    void addCoolRewardedVideoTime(std::int64_t seconds);
    void checkLoginBonus();
    // Moves to the next level once the bar is full, carrying what the bar held beyond its maximum.
    void addLevel();

    const data::Exp& exp() const { return _exp; }
    bool isPlayerExpFilled() const { return _exp.current() >= _exp.max(); }
    // The current row of the player table (an empty row when the table has none).
    const data::PlayerData& player() const;
    // The row's own level: it starts again at 1 when the table wraps, unlike `exp().level()`.
    int playerLevel() const { return player().level; }
    const std::string& field() const { return player().field; }
    const std::string& figure() const { return player().figure; }
    const std::string& getCageCode() const { return player().cage; }
    const std::string& getNextStory() const { return player().story; }
    std::int64_t gold() const { return _gold; }
    std::int64_t meat() const { return _meat; }
    bool canReceiveMeat() const { return _meat < MEAT_MAX; }

    // The game clock, in epoch milliseconds: the device clock as read at restore, moved on by the
    // run-time counter, so that changing the device time during a run does not move it.
    std::int64_t currentTime() const;
    std::int64_t coolAdventureTime() const { return _coolAdventureTime; }
    // Never more than the longest cool-down of any area, so a clock set back cannot lock the gate.
    std::int64_t getRemainingCoolAdventureTime() const;
    std::int64_t getRemainingCoolRewardedVideoTime() const;
    // The hero's attack: the row's attack plus a share of every registered monster's attack.
    std::int64_t getForceTotal() const;

    // Sends one idle line of the heroine when the last one is more than 20 s old.
    void checkPlayerMessage();

  protected:
    void onAttached() override;

  private:
    void fixClockBase();
    void restoreExp(const nlohmann::json& stored, common::util::StoreCorrections& corrections);
    // A stored cool-down end, at most the longest cool-down of that kind after now.
    std::int64_t storedCoolDownEnd(const char* key, std::int64_t longestSeconds,
                                   common::util::StoreCorrections& corrections) const;
    // The row for a level counter, walking the table again from its first row after its last.
    const data::PlayerData* rowForLevel(std::int64_t level) const;
    std::int64_t remainingUntil(std::int64_t end) const;
    void refresh(framework::EventType type) const;

    platform::LocalStore* _so = nullptr;
    platform::Clock* _clock = nullptr;
    data::Exp _exp{1, 0, 0};
    std::int64_t _gold = GOLD_DEFAULT;
    std::int64_t _meat = MEAT_DEFAULT;
    const data::PlayerData* _player = nullptr;
    std::int64_t _baseEpochMs = 0;
    std::int64_t _baseRunMs = 0;
    std::int64_t _lastMessageTime = -2000;
    std::int64_t _coolAdventureTime = 0;
    std::int64_t _coolRewardedVideoTime = 0;
    // Kept as read and written back unchanged.
    nlohmann::json _bp;
    nlohmann::json _lastLogin;
    bool _isSaveDataLoaded = false;
};

}  // namespace models
