#pragma once

#include <cstdint>
#include <string>

#include "platform/geom/Point.h"

namespace models::data {
struct MonsterData;
}

namespace scenes::cage::models::data {

// One kind of monster in the cage: what the cage scene needs of its monster row, and how many of the
// kind were put in (`num`, the stored number) and how many of those during this run (`exp`).
struct CageMonster {
    explicit CageMonster(const ::models::data::MonsterData& monster);

    std::string id;
    std::string name;
    int rarity = 0;
    int attr = 0;
    std::int64_t num = 0;
    int level = 1;
    std::int64_t exp = 0;
    int hp = 0;
    int atk = 0;
    platform::Point center;
    platform::Point foot;

    void add(std::int64_t value);
};

}  // namespace scenes::cage::models::data
