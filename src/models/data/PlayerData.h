#pragma once

#include <string>

namespace models::data {

// One level row of the hero: strength, EXP bar and the field, cage and story of that level.
struct PlayerData {
    int level = 0;
    std::string figure;
    int hp = 0;
    int atk = 0;
    int exp = 0;
    int attr = 0;
    std::string message;
    std::string cage;
    std::string field;
    std::string story;
};

}  // namespace models::data
