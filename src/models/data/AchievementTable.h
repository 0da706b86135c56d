#pragma once

#include <map>
#include <string>
#include <vector>

#include "models/data/AchievementData.h"

namespace models::data {

// The `achievement` object: each ladder's rows in file order, by the ladder's key ("capture", ...).
using AchievementTable = std::map<std::string, std::vector<AchievementData>>;

}  // namespace models::data
