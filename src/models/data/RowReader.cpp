/*
 * Funnels each typed read through `find`, which settles absent and null fields, then checks the
 * JSON type. A problem is noted in the shared fault list and a default answered instead of
 * throwing, so one pass can gather several faults from a row.
 */
#include "models/data/RowReader.h"

#include <cmath>
#include <limits>

namespace models::data {

RowReader::RowReader(const nlohmann::json& row, std::string table, int index, MasterDataFaults& faults)
    : _row(row), _table(std::move(table)), _index(index), _faults(faults) {
    if (!_row.is_object()) _faults.add(_table, _index, "", "", "a row must be a JSON object");
}

const nlohmann::json* RowReader::find(const char* field, Need need) {
    // The constructor has already noted a row that is not an object, so its reads add no further
    // faults.
    if (!_row.is_object()) return nullptr;
    const auto it = _row.find(field);
    // A JSON null counts as absent: a fault when required, silently the default when optional.
    if (it == _row.end() || it->is_null()) {
        if (need == Need::Required) fault(field, "is missing");
        return nullptr;
    }
    return &*it;
}

void RowReader::fault(const char* field, std::string message) {
    _faults.add(_table, _index, _key, field, std::move(message));
}

std::string RowReader::text(const char* field, Need need) {
    const auto* value = find(field, need);
    if (value == nullptr) return "";
    if (!value->is_string()) {
        fault(field, "must be a text");
        return "";
    }
    return value->get<std::string>();
}

int RowReader::integer(const char* field, Need need) {
    const auto* value = find(field, need);
    if (value == nullptr) return 0;
    if (!value->is_number()) {
        fault(field, "must be a whole number");
        return 0;
    }
    // Cutting comes before the range check, so 2147483647.9 becomes 2147483647 and still fits.
    const double number = std::trunc(value->get<double>());
    // Casting an out-of-range double to int is undefined, so this must come first; the negated
    // test also catches not-a-number.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())) {
        fault(field, "is too large for a whole number");
        return 0;
    }
    return static_cast<int>(number);
}

double RowReader::real(const char* field, Need need) {
    const auto* value = find(field, need);
    // Not-a-number keeps an unread field distinct from a genuine 0.
    if (value == nullptr) return std::numeric_limits<double>::quiet_NaN();
    if (!value->is_number()) {
        fault(field, "must be a number");
        return std::numeric_limits<double>::quiet_NaN();
    }
    return value->get<double>();
}

}  // namespace models::data
