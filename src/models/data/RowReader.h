#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "models/data/MasterDataFaults.h"

namespace models::data {

// Reads the fields of one row object by name, noting every required field that is missing and every
// field of the wrong type. A field that cannot be read answers 0, not-a-number or "".
class RowReader {
  public:
    enum class Need { Required, Optional };

    RowReader(const nlohmann::json& row, std::string table, int index, MasterDataFaults& faults);

    // Names the row in later faults by its key value.
    void setKey(std::string key) { _key = std::move(key); }
    // False (and noted) when the row is not an object; every read then answers its default.
    bool isObject() const { return _row.is_object(); }

    std::string text(const char* field, Need need);
    // A whole number; a fraction is cut off toward zero.
    int integer(const char* field, Need need);
    double real(const char* field, Need need);

  private:
    const nlohmann::json* find(const char* field, Need need);
    void fault(const char* field, std::string message);

    const nlohmann::json& _row;
    std::string _table;
    int _index;
    std::string _key;
    MasterDataFaults& _faults;
};

}  // namespace models::data
