#pragma once

#include <string>

namespace models::data {

// A boss story, or one of the frame stories "opening" and "ending"; `unlock` is set once cleared.
struct StoryData {
    std::string id;  // story code
    std::string name;
    int level = 0;
    std::string boss;
    std::string area;
    std::string opening;  // first line of the script before the fight
    std::string closing;  // first line of the script after it

    bool unlock = false;
};

}  // namespace models::data
