#pragma once

#include <string>

namespace models::data {

// One thing wrong with the master data, located by table, row and field where it has them.
struct MasterDataFault {
    std::string table;    // "" for the document as a whole
    int row = -1;         // index in the table's array, -1 for the table as a whole
    std::string key;      // the row's key value, when it has one, to find the row by eye
    std::string field;    // "" when the fault is the row's or the table's
    std::string message;  // what is wrong, in plain words

    // "monster row 5 (m005), field rarity: must be 1 to 4, not 7"
    std::string describe() const;
};

}  // namespace models::data
