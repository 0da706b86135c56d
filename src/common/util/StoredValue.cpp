/*
 * Reads typed values out of stored JSON and tolerates damage. A caller finds a field with at and
 * passes the pointer to the reader for the type it wants. The readers return none silently for a
 * missing field, and none with a note for a wrong type. count and time build on integer and
 * number, then raise negative values to 0.
 */
#include "common/util/StoredValue.h"

#include <cmath>
#include <limits>

#include "common/util/SafeInt.h"

namespace common::util {

namespace {

// Both a missing and a wrong value give false, but just the wrong one is noted. Callers test the
// pointer while computing rightType, since that argument is evaluated before the null check here.
bool accepted(const nlohmann::json* value, bool rightType, StoreCorrections& corrections,
              const std::string& field) {
    if (!value) return false;
    if (!rightType)
        corrections.note(field, std::string("was ") + value->type_name() + ", taken as its default");
    return rightType;
}

// The value held to at least 0, the correction noted as `below` says.
std::optional<std::int64_t> notNegative(std::optional<std::int64_t> value, StoreCorrections& corrections,
                                        const std::string& field, const char* below) {
    // None passes through unchanged. A count of -5 becomes 0 with the note "-5 (a negative count)
    // became 0".
    if (!value || *value >= 0) return value;
    corrections.note(field, std::to_string(*value) + " " + below + " became 0");
    return 0;
}

// A real without a fraction, such as 18.0, as other writers of a store may give a whole number.
bool isWholeReal(const nlohmann::json& value) {
    if (!value.is_number_float()) return false;
    const double real = value.get<double>();
    // Infinity equals its own truncation, so it has to be ruled out separately.
    return std::isfinite(real) && real == std::trunc(real);
}

}  // namespace

// The result points into `object`, so it is valid only while that value lives and is not changed.
// A key holding JSON null is still found, and the readers then note it as a wrong type.
const nlohmann::json* StoredValue::at(const nlohmann::json& object, const std::string& key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<std::int64_t> StoredValue::integer(const nlohmann::json* value, StoreCorrections& corrections,
                                                 const std::string& field) {
    // 18.0 gives 18 without a note; 18.5 falls through and is noted as a wrong type.
    if (value && isWholeReal(*value)) return SafeInt::truncate(value->get<double>());
    if (!accepted(value, value && value->is_number_integer(), corrections, field)) return std::nullopt;
    // is_number_integer is also true for unsigned values, which can exceed the int64 range; a
    // plain conversion would turn those negative, so they are held to the maximum, without a note.
    if (value->is_number_unsigned()) {
        const auto unsignedValue = value->get<std::uint64_t>();
        constexpr auto MAX = std::numeric_limits<std::int64_t>::max();
        return unsignedValue > static_cast<std::uint64_t>(MAX) ? MAX
                                                               : static_cast<std::int64_t>(unsignedValue);
    }
    return value->get<std::int64_t>();
}

std::optional<std::int64_t> StoredValue::number(const nlohmann::json* value, StoreCorrections& corrections,
                                                const std::string& field) {
    // Unlike integer, this accepts a fraction and drops it: 18.7 gives 18.
    if (value && value->is_number_float()) return SafeInt::truncate(value->get<double>());
    return integer(value, corrections, field);
}

std::optional<std::int64_t> StoredValue::count(const nlohmann::json* value, StoreCorrections& corrections,
                                               const std::string& field) {
    return notNegative(integer(value, corrections, field), corrections, field, "(a negative count)");
}

std::optional<std::int64_t> StoredValue::time(const nlohmann::json* value, StoreCorrections& corrections,
                                              const std::string& field) {
    // The fraction goes before the sign is tested, so -0.5 becomes 0 without a note, while -1.5
    // becomes -1 and is then corrected to 0.
    return notNegative(number(value, corrections, field), corrections, field, "(before 1970)");
}

std::optional<bool> StoredValue::boolean(const nlohmann::json* value, StoreCorrections& corrections,
                                         const std::string& field) {
    if (!accepted(value, value && value->is_boolean(), corrections, field)) return std::nullopt;
    return value->get<bool>();
}

const nlohmann::json* StoredValue::object(const nlohmann::json* value, StoreCorrections& corrections,
                                          const std::string& field) {
    return accepted(value, value && value->is_object(), corrections, field) ? value : nullptr;
}

}  // namespace common::util
