#include "common/util/StoredValue.h"

#include <cmath>
#include <limits>

#include "Logger.h"
#include "common/util/SafeInt.h"

namespace common::util {

namespace {

bool accepted(const nlohmann::json* value, bool rightType, const std::string& what) {
    if (!value) return false;
    if (!rightType) {
        Logger::warning("stored value " + what + " is " + value->type_name() +
                        ", not of its type; using the default");
    }
    return rightType;
}

// A real without a fraction, such as 18.0, as other writers of a store may give a whole number.
bool isWholeReal(const nlohmann::json& value) {
    if (!value.is_number_float()) return false;
    const double real = value.get<double>();
    return std::isfinite(real) && real == std::trunc(real);
}

}  // namespace

const nlohmann::json* StoredValue::at(const nlohmann::json& object, const std::string& key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<std::int64_t> StoredValue::integer(const nlohmann::json* value, const std::string& what) {
    if (value && isWholeReal(*value)) return SafeInt::truncate(value->get<double>());
    if (!accepted(value, value && value->is_number_integer(), what)) return std::nullopt;
    if (value->is_number_unsigned()) {
        const auto unsignedValue = value->get<std::uint64_t>();
        constexpr auto MAX = std::numeric_limits<std::int64_t>::max();
        return unsignedValue > static_cast<std::uint64_t>(MAX) ? MAX
                                                               : static_cast<std::int64_t>(unsignedValue);
    }
    return value->get<std::int64_t>();
}

std::optional<std::int64_t> StoredValue::number(const nlohmann::json* value, const std::string& what) {
    if (value && value->is_number_float()) return SafeInt::truncate(value->get<double>());
    return integer(value, what);
}

std::optional<bool> StoredValue::boolean(const nlohmann::json* value, const std::string& what) {
    if (!accepted(value, value && value->is_boolean(), what)) return std::nullopt;
    return value->get<bool>();
}

const nlohmann::json* StoredValue::object(const nlohmann::json* value, const std::string& what) {
    return accepted(value, value && value->is_object(), what) ? value : nullptr;
}

}  // namespace common::util
