/*
 * Moves the talk on through the model at each PROGRESS event, which EvolutionCommand maps while
 * the scene runs.
 */
#include "scenes/evolution/controllers/EvolutionTalkCommand.h"

#include "scenes/evolution/models/EvolutionModel.h"

namespace scenes::evolution::controllers {

void EvolutionTalkCommand::execute() {
    inject<models::EvolutionModel>().progressTalkMessage();
}

}  // namespace scenes::evolution::controllers
