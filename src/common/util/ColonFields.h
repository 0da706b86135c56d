#pragma once

#include <string_view>
#include <vector>

namespace common::util {

// The fields of a script line's message between its colons ("se:key:300" gives "se", "key", "300"); a
// text without a colon is one field. The fields view into `text`.
std::vector<std::string_view> splitAtColons(std::string_view text);

}  // namespace common::util
