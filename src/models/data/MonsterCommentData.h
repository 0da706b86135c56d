#pragma once

#include <string>

namespace models::data {

// A line a caught monster says in the cage; `appearance` weighs it among its monster's lines.
struct MonsterCommentData {
    std::string id;  // monster code
    std::string comment;
    int appearance = 0;
};

}  // namespace models::data
