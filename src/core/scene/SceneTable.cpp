#include "core/scene/SceneTable.h"

#include "core/scene/SceneConst.h"
#include "scenes/title/events/TitleEvent.h"
#include "scenes/title/views/TitleView.h"

namespace core::scene {

// One row per scene, in this order: title, prologue, opening, interlude, ending, epilogue, evolution,
// story, home, cage, adventure.
SceneTable::SceneTable()
    : _rows{sceneRow<scenes::title::events::TitleEvent, scenes::title::views::TitleView>(SceneConst::TITLE)} {
}

const SceneRow* SceneTable::find(const std::string& name) const {
    for (const SceneRow& row : _rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

}  // namespace core::scene
