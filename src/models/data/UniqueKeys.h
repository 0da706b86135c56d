#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "models/data/MasterDataFaults.h"

namespace models::data {

// Notes every row whose key repeats an earlier row's and answers the set of keys of the table.
template <class Record, class Key>
std::unordered_set<std::string> uniqueKeys(const std::vector<Record>& rows, const char* table,
                                           const char* field, Key key, MasterDataFaults& faults) {
    std::unordered_map<std::string, int> first;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const std::string value = key(rows[i]);
        const auto [it, added] = first.emplace(value, i);
        if (!added)
            faults.add(table, i, value, field, "repeats the key of row " + std::to_string(it->second + 1));
    }
    std::unordered_set<std::string> keys;
    for (const auto& entry : first) keys.insert(entry.first);
    return keys;
}

}  // namespace models::data
