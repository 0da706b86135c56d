#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "models/KeyedTable.h"
#include "models/data/FieldData.h"

namespace models {

// The `field` table: the home fields, with the number of monsters caught on each.
class FieldDataModel : public core::BaseModel {
  public:
    void setDataList(std::vector<data::FieldData> list) { _table.append(std::move(list)); }

    data::FieldData* getDataById(const std::string& id) const { return _table.find(id); }
    std::deque<data::FieldData>& list() { return _table.rows(); }
    // The home store's restore: a count above 0 becomes the field's count.
    void restore(const std::string& id, std::int64_t value);

  private:
    KeyedTable<data::FieldData, &data::FieldData::id> _table;
};

}  // namespace models
