/*
 * Loads the asset through the backend while the base class is being built.
 */
#include "core/sound/models/vo/LinkageSoundData.h"

namespace core::sound::models::vo {

// `path` is copied into the base, not moved, because `load` reads it in the same argument list.
LinkageSoundData::LinkageSoundData(std::string name, std::string path, platform::SoundBackend& backend,
                                   const platform::Clock& clock)
    : SoundData(std::move(name), path, backend, clock, backend.load(path)) {}

}  // namespace core::sound::models::vo
