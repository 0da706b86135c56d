#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "models/KeyedTable.h"
#include "models/data/TutorialData.h"

namespace models {

// The `tutorial` table: every scripted line and caption of the game.
class TutorialDataModel : public core::BaseModel {
  public:
    void setDataList(std::vector<data::TutorialData> list) { _table.append(std::move(list)); }

    const data::TutorialData* getDataById(const std::string& id) const { return _table.find(id); }
    const std::deque<data::TutorialData>& list() const { return _table.rows(); }
    // The figure atlases to load before the scripts whose line ids begin with `prefix`: "figure" + the
    // last three characters of each face type, once each, in order of first use.
    std::vector<std::string> getFigureTextureNameList(const std::string& prefix) const;

  private:
    KeyedTable<data::TutorialData, &data::TutorialData::id> _table;
};

}  // namespace models
