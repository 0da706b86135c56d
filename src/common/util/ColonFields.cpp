/*
 * Cuts a text at its colons without copying, so the text must outlive the result. Empty fields are
 * kept: "a::b" gives three fields and an empty text gives one.
 */
#include "common/util/ColonFields.h"

namespace common::util {

std::vector<std::string_view> splitAtColons(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto colon = text.find(':', start);
        parts.push_back(
            text.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
        if (colon == std::string_view::npos) return parts;
        // After a colon at the very end, start equals the text's size, which substr accepts,
        // giving a last empty field.
        start = colon + 1;
    }
}

}  // namespace common::util
