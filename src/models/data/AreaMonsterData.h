#pragma once

#include <string>

namespace models::data {

// One monster an expedition to `area` can catch, weighed by `appearance` among the area's rows.
struct AreaMonsterData {
    std::string id;  // monster code
    std::string area;
    int appearance = 0;
};

}  // namespace models::data
