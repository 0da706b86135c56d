/*
 * Hands the key and the asset name from a register event to the sound model, one sound for each
 * event.
 */
#include "core/sound/controllers/SoundRegisterCommand.h"

#include "core/sound/events/SoundRegisterEvent.h"
#include "core/sound/models/SoundModel.h"

namespace core::sound::controllers {

void SoundRegisterCommand::execute() {
    const auto& e = eventAs<events::SoundRegisterEvent>();
    inject<models::SoundModel>().registerLinkageSound(e.name(), e.path());
}

}  // namespace core::sound::controllers
