#pragma once

#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "models/AppendRows.h"
#include "models/RandomDraw.h"
#include "models/data/AreaMonsterData.h"

namespace models {

// The `area_monster` table: which monsters an expedition to each area catches, with weights.
class AreaMonsterDataModel : public core::BaseModel {
  public:
    void setDataList(std::vector<data::AreaMonsterData> list) { appendRows(_list, std::move(list)); }
    void setRandomSource(platform::RandomSource& source) { _random.use(source); }

    const std::vector<data::AreaMonsterData>& list() const { return _list; }
    // A pick weighed by `appearance` among the area's rows; none when it has none or all weigh 0.
    const data::AreaMonsterData* getRandomMonsterByArea(const std::string& area);
    // Whether a pick for the area can find a monster: some row of it weighs above 0.
    bool hasMonster(const std::string& area) const;

  private:
    std::vector<data::AreaMonsterData> _list;
    RandomDraw _random{*this};
};

}  // namespace models
