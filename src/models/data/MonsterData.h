#pragma once

#include <cstdint>
#include <string>

#include "platform/geom/Point.h"

namespace models::data {

// One kind of monster: a home-field enemy, an expedition catch or a story boss. Everything but `count`
// and `unlock` is master data and never changes after loading.
struct MonsterData {
    std::string id;  // the code: key of every store and event, prefix of its sprite regions
    std::string name;
    std::string type;
    int rarity = 0;
    int hp = 0;
    int atk = 0;
    int exp = 0;
    int gold = 0;
    int attr = 0;
    platform::Point center;
    platform::Point foot;
    platform::Point bookPos;
    int needLevel = 0;
    int appearance = 0;
    double capture = 0;  // percent; 0 = can only be knocked away
    int book = 0;        // place in the book grid; 0 = not in the grid
    std::string bookArea;
    std::string message;

    // Run-time book state.
    std::int64_t count = 0;
    bool unlock = false;
};

}  // namespace models::data
