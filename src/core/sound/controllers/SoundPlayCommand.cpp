/*
 * Chooses between music and effect by the event's type and hands the model only the key; an event
 * of another type plays nothing.
 */
#include "core/sound/controllers/SoundPlayCommand.h"

#include "core/sound/events/SoundPlayEvent.h"
#include "core/sound/models/SoundModel.h"

namespace core::sound::controllers {

void SoundPlayCommand::execute() {
    const auto& e = eventAs<events::SoundPlayEvent>();
    auto& model = inject<models::SoundModel>();
    if (e.type() == events::SoundPlayEvent::BGM) {
        model.playBGM(e.name());
    } else if (e.type() == events::SoundPlayEvent::SE) {
        model.playSE(e.name());
    }
}

}  // namespace core::sound::controllers
