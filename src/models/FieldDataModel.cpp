/*
 * Puts a saved count back on its field, ignoring ids without a row.
 */
#include "models/FieldDataModel.h"

namespace models {

void FieldDataModel::restore(const std::string& id, std::int64_t value) {
    auto* field = getDataById(id);
    if (field != nullptr && value > 0) field->numDefeated = value;
}

}  // namespace models
