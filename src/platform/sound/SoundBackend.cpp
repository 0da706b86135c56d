/*
 * Maps asset names to files and brings end-of-playback notices to the main thread, where ended()
 * decides whether the listener hears them.
 */
#include "platform/sound/SoundBackend.h"

namespace platform {

SoundBackend::SoundBackend(MainThreadQueue& queue)
    : _queue(queue), _link(std::make_shared<Link>(Link{this})), _weakLink(_link) {}

SoundBackend::~SoundBackend() = default;

// Gives "sounds/step_2.ogg" for "sounds.step_2"; a missing prefix, an empty name or another
// character such as a dot gives an empty string.
std::string SoundBackend::assetFile(const std::string& assetName) {
    const std::string prefix = "sounds.";
    if (!assetName.starts_with(prefix) || assetName.size() == prefix.size()) return {};
    const std::string name = assetName.substr(prefix.size());
    for (char c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) return {};
    }
    return "sounds/" + name + ".ogg";
}

void SoundBackend::postEnded(PlaybackId playback) {
    _queue.post([link = _weakLink, playback] {
        // The backend may be gone by now; the weak link then fails to lock and the notice is
        // dropped.
        const auto alive = link.lock();
        if (!alive || !alive->backend->ended(playback)) return;
        if (alive->backend->_onEnded) alive->backend->_onEnded(playback);
    });
}

}  // namespace platform
