/*
 * Turns PAUSE and RESUME into calls on the injected sound model; an event of another type changes
 * nothing.
 */
#include "core/sound/controllers/SoundPauseCommand.h"

#include "core/sound/events/SoundPauseEvent.h"
#include "core/sound/models/SoundModel.h"

namespace core::sound::controllers {

void SoundPauseCommand::execute() {
    auto& model = inject<models::SoundModel>();
    if (event().type() == events::SoundPauseEvent::PAUSE) {
        model.pauseBGM();
    } else if (event().type() == events::SoundPauseEvent::RESUME) {
        model.resumeBGM();
    }
}

}  // namespace core::sound::controllers
