#pragma once

#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "models/AppendRows.h"
#include "models/RandomDraw.h"
#include "models/data/MonsterCommentData.h"

namespace models {

// The `monster_comment` table: what caught monsters say in the cage.
class MonsterCommentDataModel : public core::BaseModel {
  public:
    void setDataList(std::vector<data::MonsterCommentData> list) { appendRows(_list, std::move(list)); }
    void setRandomSource(platform::RandomSource& source) { _random.use(source); }

    const std::vector<data::MonsterCommentData>& list() const { return _list; }
    // A pick weighed by `appearance` among the monster's lines; none when it has none or all weigh 0.
    const data::MonsterCommentData* getRandomDataById(const std::string& id);

  private:
    std::vector<data::MonsterCommentData> _list;
    RandomDraw _random{*this};
};

}  // namespace models
