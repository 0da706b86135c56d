#pragma once

#include <cstdint>
#include <string>

namespace models::data {

// A home field: backdrop, music and rarity weights, plus how many monsters were caught on it.
struct FieldData {
    std::string id;
    std::string map;
    std::string name;
    std::string bgm;
    int rarity1 = 0;
    int rarity2 = 0;
    int rarity3 = 0;
    int rarity4 = 0;

    std::int64_t numDefeated = 0;

    void countDefeat() {
        if (numDefeated < INT64_MAX) ++numDefeated;
    }
};

}  // namespace models::data
