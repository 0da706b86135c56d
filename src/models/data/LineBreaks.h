#pragma once

#include <string>

namespace models::data {

// The master data's texts may hold CR LF breaks; only the first pair of a text becomes a single LF.
inline std::string firstCrLfToLf(std::string text) {
    const auto at = text.find("\r\n");
    if (at != std::string::npos) text.erase(at, 1);
    return text;
}

}  // namespace models::data
