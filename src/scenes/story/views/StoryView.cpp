/*
 * Keeps the field in a layer that is added at construction, so whatever is added to the view later
 * lies above the field.
 */
#include "scenes/story/views/StoryView.h"

#include "scenes/story/views/StoryFieldView.h"

namespace scenes::story::views {

StoryView::StoryView() : _fieldLayer(std::make_shared<platform::DisplayObjectContainer>()) {
    addChild(_fieldLayer);
}

// Until this has run, field() returns null.
void StoryView::startFieldPhase(const ::models::data::StoryData& story,
                                const ::models::data::MonsterData& boss) {
    _field = std::make_shared<StoryFieldView>(story, boss);
    _fieldLayer->addChild(_field);
}

}  // namespace scenes::story::views
