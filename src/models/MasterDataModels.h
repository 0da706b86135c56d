/*
 * Bundles references to the models so that they can be handed over together. It owns none of them:
 * each must exist before the struct is built and outlive it. A const bundle still allows filling
 * the models, as const does not reach through a reference.
 */
#pragma once

#include "models/AreaDataModel.h"
#include "models/AreaMonsterDataModel.h"
#include "models/FieldDataModel.h"
#include "models/MonsterCommentDataModel.h"
#include "models/MonsterDataModel.h"
#include "models/PlayerDataModel.h"
#include "models/PlayerMessageDataModel.h"
#include "models/SettingDataModel.h"
#include "models/StoryDataModel.h"
#include "models/TutorialDataModel.h"

namespace models {

// The ten models that receive the master data's tables.
struct MasterDataModels {
    SettingDataModel& setting;
    MonsterDataModel& monster;
    MonsterCommentDataModel& monsterComment;
    PlayerDataModel& player;
    PlayerMessageDataModel& playerMessage;
    FieldDataModel& field;
    AreaDataModel& area;
    AreaMonsterDataModel& areaMonster;
    StoryDataModel& story;
    TutorialDataModel& tutorial;
};

}  // namespace models
