#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/BaseModel.h"
#include "models/AchievementDataModel.h"
#include "models/data/AchievementTable.h"

namespace platform {
class LocalStore;
}

namespace common::achievement::models {

// The nine counters of the player's deeds, their ladders of achievements from the master data, and
// the claimed rewards, kept in the store "achievement".
class AchievementModel final : public core::BaseModel {
  public:
    enum class Category { Link, Capture, EnemyBook, Level, Fever, Gold, Damage, MaxDamage, Critical };

    void init();
    void saveData();
    // Fills the ladders from the master data's `achievement` object and derives their unlocks.
    void setAchievementData(const ::models::data::AchievementTable& table);

    void addCaptureEnemy(std::int64_t value, bool isReflect);
    void addRegisterEnemyBook(std::int64_t value, bool isReflect);
    void addFever(std::int64_t value, bool isReflect);
    void addGold(std::int64_t value, bool isReflect);
    void addDamage(std::int64_t value, bool isReflect);
    void addCritical(std::int64_t value, bool isReflect);
    void maximizeDamage(std::int64_t value, bool isReflect);
    void addLevel(std::int64_t value);

    void checkAchievementAll();
    void releaseReward(const std::string& id);

    bool checkExistsRewardById(const std::string& id) const;
    bool checkExistsReward() const;
    int getAchievementUnlockNum() const;
    const ::models::data::AchievementData* getAchievementById(const std::string& id) const;
    std::int32_t getCurrentValue(const std::string& type) const;
    // The rows the book lists: unlocked with the reward unclaimed, then locked, then claimed.
    std::vector<const ::models::data::AchievementData*> achievementList();

    static const char* categoryKey(Category category);

  protected:
    void onAttached() override;

  private:
    ::models::AchievementDataModel& holder(Category category) { return _holders[static_cast<int>(category)]; }
    const ::models::AchievementDataModel& holder(Category category) const {
        return _holders[static_cast<int>(category)];
    }
    void count(Category category, std::int64_t value, bool isReflect);
    void check(Category category);
    // Every row in flat-list order (category order link, capture, ..., critical).
    template <class Visit>
    void forEachRow(Visit visit) const;

    platform::LocalStore* _so = nullptr;
    nlohmann::json _reward = nlohmann::json::object();
    std::array<::models::AchievementDataModel, 9> _holders;
};

}  // namespace common::achievement::models
