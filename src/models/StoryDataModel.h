#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "models/KeyedTable.h"
#include "models/data/StoryData.h"

namespace models {

// The `story` table: the boss stories and the frame stories "opening" and "ending".
class StoryDataModel : public core::BaseModel {
  public:
    void setDataList(std::vector<data::StoryData> list) { _table.append(std::move(list)); }

    data::StoryData* getDataById(const std::string& id) const { return _table.find(id); }
    std::deque<data::StoryData>& list() { return _table.rows(); }

  private:
    KeyedTable<data::StoryData, &data::StoryData::id> _table;
};

}  // namespace models
