/*
 * Keeps every started playback as a record that changes only through calls, so tests can move,
 * finish and inspect it. Sound ids are indexes into _sounds and playback ids count up from 1;
 * neither list is pruned, so stopped playbacks can still be looked up. finish() stands for the
 * moment a device would run out of sound, and is the one path here that posts an end notice.
 */
#include "platform/sound/FakeSoundBackend.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace platform {

SoundBackend::SoundId FakeSoundBackend::load(const std::string& assetName) {
    // Checked before the known sounds, so failLoading() also affects a name that has loaded
    // before.
    if (assetFile(assetName).empty() || _unloadable.contains(assetName)) {
        log(LogLevel::Error, "sound " + assetName + " cannot be loaded");
        return NO_SOUND;
    }
    if (auto known = std::find(_sounds.begin(), _sounds.end(), assetName); known != _sounds.end()) {
        return static_cast<SoundId>(known - _sounds.begin());
    }
    _sounds.push_back(assetName);
    return static_cast<SoundId>(_sounds.size() - 1);
}

SoundBackend::PlaybackId FakeSoundBackend::play(SoundId sound, double volume, std::int64_t startMs,
                                                int loops) {
    if (sound < 0 || static_cast<std::size_t>(sound) >= _sounds.size()) return NO_PLAYBACK;
    const PlaybackId id = _nextPlayback++;
    // The position begins at the start position, and a negative repeat count becomes 0.
    _playbacks[id] = {sound, volume, startMs, std::max(loops, 0), startMs, true};
    return id;
}

SoundBackend::PlaybackId FakeSoundBackend::playMusic(SoundId sound, double volume, std::int64_t startMs,
                                                     int loops) {
    // The old music stops even when the new sound is unknown; _music then holds NO_PLAYBACK.
    stop(_music);
    _music = play(sound, volume, startMs, loops);
    if (_music != NO_PLAYBACK) _playbacks[_music].music = true;
    return _music;
}

void FakeSoundBackend::stop(PlaybackId playback) {
    if (auto found = _playbacks.find(playback); found != _playbacks.end()) found->second.playing = false;
}

std::int64_t FakeSoundBackend::positionMs(PlaybackId playback) const {
    const Playback* found = this->playback(playback);
    // Reads 0 once stopped, though the record keeps its last position for playback().
    return found && found->playing ? found->positionMs : 0;
}

void FakeSoundBackend::setVolume(PlaybackId playback, double volume) {
    if (auto found = _playbacks.find(playback); found != _playbacks.end()) found->second.volume = volume;
}

std::int64_t FakeSoundBackend::lengthMs(SoundId sound) const {
    return sound >= 0 && static_cast<std::size_t>(sound) < _sounds.size() ? _lengthMs : 0;
}

void FakeSoundBackend::setPosition(PlaybackId playback, std::int64_t ms) {
    if (auto found = _playbacks.find(playback); found != _playbacks.end()) found->second.positionMs = ms;
}

// With loops 2 and start 300, two calls put the position back to 300 and the third ends the
// playback and posts its notice. Unknown or stopped playbacks are ignored.
void FakeSoundBackend::finish(PlaybackId playback) {
    auto found = _playbacks.find(playback);
    if (found == _playbacks.end() || !found->second.playing) return;
    Playback& running = found->second;
    if (running.loopsLeft > 0) {
        --running.loopsLeft;
        running.positionMs = running.startMs;
        return;
    }
    running.playing = false;
    postEnded(playback);
}

const FakeSoundBackend::Playback* FakeSoundBackend::playback(PlaybackId playback) const {
    const auto found = _playbacks.find(playback);
    return found == _playbacks.end() ? nullptr : &found->second;
}

std::string FakeSoundBackend::assetName(SoundId sound) const {
    return sound >= 0 && static_cast<std::size_t>(sound) < _sounds.size() ? _sounds[sound] : std::string();
}

std::vector<SoundBackend::PlaybackId> FakeSoundBackend::playingNow() const {
    std::vector<PlaybackId> ids;
    for (const auto& [id, running] : _playbacks) {
        if (running.playing) ids.push_back(id);
    }
    return ids;
}

}  // namespace platform
