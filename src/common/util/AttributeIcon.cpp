/*
 * Turns a one-based attribute code into a region name: 3 reads words[2] and gives
 * attribute_icon_tree, while 0 and 7 give none.
 */
#include "common/util/AttributeIcon.h"

#include <array>

namespace common::util {

std::optional<std::string> attributeIconRegion(int attr) {
    static const std::array<const char*, 6> words = {"fire", "water", "tree", "light", "dark", "thunder"};
    if (attr < 1 || attr > static_cast<int>(words.size())) return std::nullopt;
    return std::string("attribute_icon_") + words[static_cast<std::size_t>(attr - 1)];
}

}  // namespace common::util
