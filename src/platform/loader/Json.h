#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

struct JsonParseResult {
    nlohmann::json value;
    std::string error;  // empty when the text parsed
    bool ok() const { return error.empty(); }
};

// Deeper than any document of the game; writing or copying a value recurses once per level, so a
// document nested deeper than this could overflow the stack long after it was read.
constexpr int MAX_JSON_DEPTH = 512;

// Parses JSON text; a syntax error, a number too large for a double and nesting deeper than
// MAX_JSON_DEPTH are reported in the result, never thrown.
JsonParseResult parseJson(std::string_view text);

}  // namespace platform
