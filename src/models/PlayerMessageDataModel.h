#pragma once

#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "models/AppendRows.h"
#include "models/RandomDraw.h"
#include "models/data/PlayerMessageData.h"

namespace models {

// The `player_message` table: the heroine's idle lines per level row.
class PlayerMessageDataModel : public core::BaseModel {
  public:
    void setDataList(std::vector<data::PlayerMessageData> list) { appendRows(_list, std::move(list)); }
    void setRandomSource(platform::RandomSource& source) { _random.use(source); }

    // One of the level's lines, each equally likely; "" when the level has none.
    const std::string& getRandomMessage(int level);

  private:
    std::vector<data::PlayerMessageData> _list;
    RandomDraw _random{*this};
};

}  // namespace models
