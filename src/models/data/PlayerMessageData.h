#pragma once

#include <string>

namespace models::data {

// An idle line of the heroine for one level row.
struct PlayerMessageData {
    int level = 0;
    std::string message;
};

}  // namespace models::data
