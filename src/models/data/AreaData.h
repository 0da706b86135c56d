#pragma once

#include <string>

namespace models::data {

// An expedition area of the gate.
struct AreaData {
    std::string id;  // area code
    std::string map;
    std::string name;
    std::string description;
    int cost = 0;       // gold per expedition
    int needLevel = 0;  // player level counter from which the gate offers it
    int coolTime = 0;   // seconds of gate cool-down after a departure
};

}  // namespace models::data
