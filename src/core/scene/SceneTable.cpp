/*
 * Scans the rows in order and returns a pointer into the table's own vector, valid while the table
 * lives, or null when no name matches.
 */
#include "core/scene/SceneTable.h"
namespace core::scene {

const SceneRow* SceneTable::find(const std::string& name) const {
    for (const SceneRow& row : _rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

}  // namespace core::scene
