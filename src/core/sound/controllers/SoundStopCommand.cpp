/*
 * Hands the event's name to the sound model unchanged, leaving the case of an empty name to it.
 */
#include "core/sound/controllers/SoundStopCommand.h"

#include "core/sound/events/SoundStopEvent.h"
#include "core/sound/models/SoundModel.h"

namespace core::sound::controllers {

void SoundStopCommand::execute() {
    inject<models::SoundModel>().stopBGM(eventAs<events::SoundStopEvent>().name());
}

}  // namespace core::sound::controllers
