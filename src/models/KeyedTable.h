#pragma once

#include <deque>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace models {

// A master-data table: every row in file order, and an index by the key column that points at the
// last row with each key. Rows keep their place in memory, so answers stay valid for the whole run.
template <class Record, auto KeyMember>
class KeyedTable {
  public:
    using Key = std::remove_cvref_t<decltype(std::declval<Record>().*KeyMember)>;

    void append(std::vector<Record> records) {
        for (auto& record : records) {
            _rows.push_back(std::move(record));
            _index[_rows.back().*KeyMember] = &_rows.back();
        }
    }

    Record* find(const Key& key) const {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : it->second;
    }

    std::deque<Record>& rows() { return _rows; }
    const std::deque<Record>& rows() const { return _rows; }

  private:
    std::deque<Record> _rows;
    std::unordered_map<Key, Record*> _index;
};

}  // namespace models
