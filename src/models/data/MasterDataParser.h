#pragma once

#include <string_view>

#include "models/data/MasterDataDocument.h"
#include "models/data/MasterDataFaults.h"

namespace models::data {

// Turns the document's text into records, one per row, noting text that is not JSON, tables of the
// wrong shape and fields that are missing or of the wrong type. It checks nothing across rows.
class MasterDataParser {
  public:
    static MasterDataDocument parse(std::string_view text, MasterDataFaults& faults);
};

}  // namespace models::data
