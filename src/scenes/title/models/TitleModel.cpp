/*
 * Bounds the atlas's lifetime by init and dispose. The scene's COMPLETE event is dispatched from
 * the texture callback, so it cannot precede the loaded atlas.
 */
#include "scenes/title/models/TitleModel.h"

#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "scenes/title/views/TitleView.h"

namespace scenes::title::models {

void TitleModel::init() {
    initTextures({views::TitleView::ATLAS}, [this] {
        using core::scene::events::SceneChangeEvent;
        dispatch(SceneChangeEvent(SceneChangeEvent::COMPLETE, core::scene::SceneConst::TITLE));
    });
}

void TitleModel::dispose() {
    disposeTextures();
}

}  // namespace scenes::title::models
