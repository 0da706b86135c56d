#pragma once

#include <string>
#include <vector>

#include "models/data/MasterDataFault.h"

namespace models::data {

// The faults found while reading and checking one document, in the order they were found.
class MasterDataFaults {
  public:
    void add(std::string table, int row, std::string key, std::string field, std::string message) {
        _list.push_back({std::move(table), row, std::move(key), std::move(field), std::move(message)});
    }
    void addTable(std::string table, std::string message) {
        add(std::move(table), -1, "", "", std::move(message));
    }

    bool empty() const { return _list.empty(); }
    const std::vector<MasterDataFault>& list() const { return _list; }
    std::vector<MasterDataFault> take() { return std::move(_list); }

  private:
    std::vector<MasterDataFault> _list;
};

}  // namespace models::data
