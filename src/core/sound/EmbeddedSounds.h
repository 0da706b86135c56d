#pragma once

#include <string>
#include <utility>
#include <vector>

namespace core::sound {

// The embedded sounds by key, in the order the scene mediator registers them at start-up. A key named
// twice keeps its second asset. Only these keys make a sound, so data that names a sound is checked
// against them.
class EmbeddedSounds {
  public:
    EmbeddedSounds() = delete;

    using Registration = std::pair<std::string, std::string>;  // key, embedded asset
    static const std::vector<Registration>& registrations();
    static bool hasKey(const std::string& key);
};

}  // namespace core::sound
