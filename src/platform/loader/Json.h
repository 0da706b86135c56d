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

// Parses JSON text; a syntax error is reported in the result, never thrown.
JsonParseResult parseJson(std::string_view text);

}  // namespace platform
