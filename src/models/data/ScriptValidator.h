#pragma once

#include <string>

#include "models/data/MasterDataDocument.h"
#include "models/data/MasterDataFaults.h"

namespace models::data {

// Checks the `tutorial` table: every line's action, face and marker form, every "next" target, and
// every script the game starts: present, shown first as a display line, ending on a "complete" line
// without a loop, with the completion id the game waits for, keeping its line-id family, and using
// area lines only where the story scene answers them.
class ScriptValidator {
  public:
    static void validate(const MasterDataDocument& document, MasterDataFaults& faults);

    // The line-id family of a story level: "boss" + the last two digits of "0" + level.
    static std::string bossFamily(int level);
    // The line-id family of a level row's home scripts: "stage" + the same two digits.
    static std::string stageFamily(int level);
};

}  // namespace models::data
