#pragma once

#include <cstdint>
#include <string>

#include "platform/geom/Point.h"

namespace scenes::cage::models::data {

struct CageMonster;

// What a monster of the cage field is, taken from its cage record: its code (`type`) and the centre and
// foot points of its picture, in pixels of the whole, untrimmed picture. Hit points are full for every
// monster of the cage.
struct MonsterParam {
    static constexpr int HP = 100;

    explicit MonsterParam(const CageMonster& record);

    std::string type;
    int currentHp = HP;
    int maxHp = HP;
    int level = 1;
    std::int64_t exp = 0;
    platform::Point center;
    platform::Point foot;
};

}  // namespace scenes::cage::models::data
