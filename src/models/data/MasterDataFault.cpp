/*
 * Builds a fault's one-line text from the parts it has; rows print counted from 1, so index 4
 * gives "row 5".
 */
#include "models/data/MasterDataFault.h"

namespace models::data {

std::string MasterDataFault::describe() const {
    std::string text = table.empty() ? "document" : table;
    if (row >= 0) {
        text += " row " + std::to_string(row + 1);
        if (!key.empty()) text += " (" + key + ")";
    }
    if (!field.empty()) text += ", field " + field;
    return text + ": " + message;
}

}  // namespace models::data
