#pragma once

#include <iterator>
#include <vector>

namespace models {

// Appends a table's new rows after those it holds, in file order.
template <class Record>
void appendRows(std::vector<Record>& rows, std::vector<Record> added) {
    rows.insert(rows.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

}  // namespace models
