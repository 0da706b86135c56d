#pragma once

#include <vector>

#include "core/BaseModel.h"
#include "models/KeyedTable.h"
#include "models/data/PlayerData.h"

namespace models {

// The `player` table: one row per level of the hero.
class PlayerDataModel : public core::BaseModel {
  public:
    void setDataList(std::vector<data::PlayerData> list) { _table.append(std::move(list)); }

    // The row of that level (the last one if repeated), or none.
    const data::PlayerData* getDataByLevel(int level) const { return _table.find(level); }
    // The number of rows, repeated levels counted.
    int dataNum() const { return static_cast<int>(_table.rows().size()); }

  private:
    KeyedTable<data::PlayerData, &data::PlayerData::level> _table;
};

}  // namespace models
