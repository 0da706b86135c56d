#pragma once

#include <optional>
#include <string>

namespace common::util {

// The region of "common" that shows a monster's attribute (1 fire, 2 water, 3 tree, 4 light, 5 dark,
// 6 thunder); none for any other code.
std::optional<std::string> attributeIconRegion(int attr);

}  // namespace common::util
