/*
 * Translates a selection event into the matching call on the story model; other event types do
 * nothing.
 */
#include "scenes/story/controllers/StorySelectCommand.h"

#include "scenes/story/events/StorySelectEvent.h"
#include "scenes/story/models/StoryModel.h"

namespace scenes::story::controllers {

void StorySelectCommand::execute() {
    // The cast is unchecked, so this command may only be mapped to events of the class
    // StorySelectEvent.
    const auto& selection = static_cast<const events::StorySelectEvent&>(event());
    auto& model = inject<models::StoryModel>();
    if (selection.type() == events::StorySelectEvent::SELECT) {
        model.selectStory(selection.id());
    } else if (selection.type() == events::StorySelectEvent::UNLOCK) {
        model.unlockStory(selection.id());
    }
}

}  // namespace scenes::story::controllers
