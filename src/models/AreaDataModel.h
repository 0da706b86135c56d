#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "models/KeyedTable.h"
#include "models/data/AreaData.h"

namespace models {

// The `area` table: the expedition areas, in the order the gate lists them.
class AreaDataModel : public core::BaseModel {
  public:
    void setDataList(std::vector<data::AreaData> list) { _table.append(std::move(list)); }

    const std::deque<data::AreaData>& list() const { return _table.rows(); }
    // The last area with that code, or none.
    const data::AreaData* getDataById(const std::string& id) const { return _table.find(id); }

  private:
    KeyedTable<data::AreaData, &data::AreaData::id> _table;
};

}  // namespace models
