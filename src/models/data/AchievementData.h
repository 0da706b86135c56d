#pragma once

#include <string>

namespace models::data {

// One rung of an achievement ladder; `secret` and `unlock` change at run time.
struct AchievementData {
    std::string id;  // type followed by the decimal value
    std::string name;
    std::string desc;
    std::string type;
    int value = 0;
    std::string rewardType;  // "gold" or "meat"
    int rewardValue = 0;
    int secret = 0;
    bool unlock = false;
};

}  // namespace models::data
