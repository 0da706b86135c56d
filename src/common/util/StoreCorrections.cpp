/*
 * Gathers notes into one string and logs it on destruction, so the object must live until the
 * reading is done; without notes nothing is logged.
 */
#include "common/util/StoreCorrections.h"

#include "Logger.h"

namespace common::util {

StoreCorrections::~StoreCorrections() {
    if (!_notes.empty()) Logger::warning("stored values of " + _store + " corrected: " + _notes);
}

void StoreCorrections::note(const std::string& field, const std::string& correction) {
    _notes += (_notes.empty() ? "" : "; ") + field + " " + correction;
}

}  // namespace common::util
