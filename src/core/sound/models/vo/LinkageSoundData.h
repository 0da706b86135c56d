#pragma once

#include "core/sound/models/vo/SoundData.h"

namespace core::sound::models::vo {

// A sound embedded in the application, loaded from its asset name ("sounds.se03") when registered.
class LinkageSoundData final : public SoundData {
  public:
    LinkageSoundData(std::string name, std::string path, platform::SoundBackend& backend,
                     const platform::Clock& clock);
};

}  // namespace core::sound::models::vo
