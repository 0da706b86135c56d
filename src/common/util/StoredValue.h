#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/util/StoreCorrections.h"

namespace common::util {

// Reading the values of a local store. A value of the wrong type counts as missing, and one out of its
// range is brought into it; either is noted in the store's corrections under its field (such as
// "exp.level"), so that a damaged store loads as far as it can.
class StoredValue {
  public:
    StoredValue() = delete;

    // The value under `key` of an object, or none (nothing is noted for a missing key).
    static const nlohmann::json* at(const nlohmann::json& object, const std::string& key);

    // A whole number; a real without a fraction (18.0) counts as one.
    static std::optional<std::int64_t> integer(const nlohmann::json* value, StoreCorrections& corrections,
                                               const std::string& field);
    // A time or an amount that may have been written as a real (a real is truncated).
    static std::optional<std::int64_t> number(const nlohmann::json* value, StoreCorrections& corrections,
                                              const std::string& field);
    // A number of things: below 0 it becomes 0.
    static std::optional<std::int64_t> count(const nlohmann::json* value, StoreCorrections& corrections,
                                             const std::string& field);
    // A moment in epoch milliseconds, possibly written as a real: before 1970 it becomes 0.
    static std::optional<std::int64_t> time(const nlohmann::json* value, StoreCorrections& corrections,
                                            const std::string& field);
    static std::optional<bool> boolean(const nlohmann::json* value, StoreCorrections& corrections,
                                       const std::string& field);
    static const nlohmann::json* object(const nlohmann::json* value, StoreCorrections& corrections,
                                        const std::string& field);
};

}  // namespace common::util
