#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace common::util {

// Reading the values of a local store. A value of the wrong type counts as missing and is logged as a
// WARNING naming it (`what`, such as "user.gold"), so that a damaged store loads as far as it can.
class StoredValue {
  public:
    StoredValue() = delete;

    // The value under `key` of an object, or none (nothing is logged for a missing key).
    static const nlohmann::json* at(const nlohmann::json& object, const std::string& key);

    // A whole number; a real without a fraction (18.0) counts as one.
    static std::optional<std::int64_t> integer(const nlohmann::json* value, const std::string& what);
    // A time or an amount that may have been written as a real (a real is truncated).
    static std::optional<std::int64_t> number(const nlohmann::json* value, const std::string& what);
    static std::optional<bool> boolean(const nlohmann::json* value, const std::string& what);
    static const nlohmann::json* object(const nlohmann::json* value, const std::string& what);
};

}  // namespace common::util
