#pragma once

#include <vector>

#include "models/data/AchievementTable.h"
#include "models/data/AreaData.h"
#include "models/data/AreaMonsterData.h"
#include "models/data/FieldData.h"
#include "models/data/MonsterCommentData.h"
#include "models/data/MonsterData.h"
#include "models/data/PlayerData.h"
#include "models/data/PlayerMessageData.h"
#include "models/data/SettingData.h"
#include "models/data/StoryData.h"
#include "models/data/TutorialData.h"

namespace models::data {

// The master data read into records but not yet handed to any model: one record per row, in file order.
struct MasterDataDocument {
    SettingData setting;
    std::vector<MonsterData> monster;
    std::vector<MonsterCommentData> monsterComment;
    std::vector<PlayerData> player;
    std::vector<PlayerMessageData> playerMessage;
    std::vector<FieldData> field;
    std::vector<AreaData> area;
    std::vector<AreaMonsterData> areaMonster;
    std::vector<StoryData> story;
    std::vector<TutorialData> tutorial;
    AchievementTable achievement;
};

}  // namespace models::data
