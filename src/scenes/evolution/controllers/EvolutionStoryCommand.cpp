/*
 * Passes the id of the chosen story from the event to the evolution model.
 */
#include "scenes/evolution/controllers/EvolutionStoryCommand.h"

#include "scenes/evolution/events/EvolutionStoryEvent.h"
#include "scenes/evolution/models/EvolutionModel.h"

namespace scenes::evolution::controllers {

void EvolutionStoryCommand::execute() {
    // The cast is unchecked, so map this command to EvolutionStoryEvent only.
    const auto& selection = static_cast<const events::EvolutionStoryEvent&>(event());
    inject<models::EvolutionModel>().selectStory(selection.id());
}

}  // namespace scenes::evolution::controllers
