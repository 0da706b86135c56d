#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "models/KeyedTable.h"
#include "models/RandomDraw.h"
#include "models/data/MonsterData.h"

namespace models {

// The `monster` table with each monster's run-time book count and seen flag.
class MonsterDataModel : public core::BaseModel {
  public:
    static constexpr int NEVER_DRAWN = 999;

    void setDataList(std::vector<data::MonsterData> list) { _table.append(std::move(list)); }
    void setRandomSource(platform::RandomSource& source) { _random.use(source); }

    std::deque<data::MonsterData>& list() { return _table.rows(); }
    // The last row with that code, or none.
    data::MonsterData* getDataById(const std::string& id) const { return _table.find(id); }
    // A uniform draw among the monsters of `rarity` that are drawn by rarity at all and, for a level
    // above 0, have a need level of at most `level`; none without a candidate.
    data::MonsterData* getRandomMonsterDataByRarity(int rarity, int level = 0);
    // Sum of attack × book count over the monsters counted in the book; saturates instead of overflowing.
    std::int64_t getMonsterForceTotal() const;
    // The book store's restore: a count above 0 becomes the monster's count and marks it seen.
    void restore(const std::string& id, std::int64_t value);

  private:
    KeyedTable<data::MonsterData, &data::MonsterData::id> _table;
    RandomDraw _random{*this};
};

}  // namespace models
