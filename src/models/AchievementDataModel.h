#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "models/data/AchievementData.h"

namespace models {

// The ladder of one achievement category: its rows in file order, the next row to unlock and the
// category's counter. Counters saturate at the limits of a signed 32-bit integer.
class AchievementDataModel {
  public:
    void init(std::int32_t value);
    // Appends the rows, then unlocks every row whose threshold the counter already reached.
    void setDataList(const std::vector<data::AchievementData>& rows);
    void unlockAndNext();
    void add(std::int64_t value);
    void maximize(std::int64_t value);
    // A count as a counter: the limits of a signed 32-bit integer instead of a wrap.
    static std::int32_t saturate(std::int64_t value);

    std::vector<data::AchievementData>& list() { return _list; }
    const std::vector<data::AchievementData>& list() const { return _list; }
    data::AchievementData* getById(const std::string& id);
    const data::AchievementData* getById(const std::string& id) const;
    std::size_t index() const { return _index; }
    std::int32_t value() const { return _value; }
    // The row at `index`, or null once every row is unlocked.
    data::AchievementData* current();

  private:
    std::vector<data::AchievementData> _list;
    std::unordered_map<std::string, std::size_t> _byId;
    std::size_t _index = 0;
    std::int32_t _value = 0;
};

}  // namespace models
