#pragma once

#include "models/data/MasterDataDocument.h"
#include "models/data/MasterDataFaults.h"

namespace models::data {

// Checks a whole parsed document across its rows and tables: unique keys, value ranges, references
// between tables, the level rows, the rarity draws every field can make and the achievement ladders.
// Script lines are checked by `ScriptValidator`, which this runs too.
class MasterDataValidator {
  public:
    static void validate(const MasterDataDocument& document, MasterDataFaults& faults);
};

}  // namespace models::data
