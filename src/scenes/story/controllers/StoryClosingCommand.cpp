/*
 * Passes the end of the episode on to the story model, which ignores repeated calls within a
 * visit.
 */
#include "scenes/story/controllers/StoryClosingCommand.h"

#include "scenes/story/models/StoryModel.h"

namespace scenes::story::controllers {

void StoryClosingCommand::execute() {
    inject<models::StoryModel>().completeClosingMessage();
}

}  // namespace scenes::story::controllers
