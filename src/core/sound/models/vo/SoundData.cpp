/*
 * Runs a sound through its one channel: `begin` stops what is sounding, resets the state and calls
 * `start`, and an end reported to `handleEnded` starts the next repeat. A pause is a stop that
 * first saves the position, from which `resume` opens a new channel.
 */
#include "core/sound/models/vo/SoundData.h"

#include "platform/time/Clock.h"

namespace core::sound::models::vo {

using platform::SoundBackend;

SoundData::SoundData(std::string name, std::string path, SoundBackend& backend, const platform::Clock& clock,
                     SoundBackend::SoundId sound)
    : _name(std::move(name)), _path(std::move(path)), _backend(backend), _clock(clock), _sound(sound) {}

SoundData::~SoundData() {
    stop();
}

void SoundData::play(double volume, int loops, bool overwrite) {
    begin(volume, loops, overwrite, false);
}

void SoundData::playMusic(double volume, int loops) {
    begin(volume, loops, true, true);
}

void SoundData::begin(double volume, int loops, bool overwrite, bool music) {
    const std::int64_t now = _clock.monotonicMs();
    if (isSounding()) {
        // After a start at 1000 ms, a non-overwriting request at 1060 is dropped and one at 1100
        // restarts the sound. A dropped request leaves `_time` alone, so it does not extend the
        // guard.
        if (!overwrite && now - _time < OVERWRITE_GUARD_MS) return;
        stop();
    }
    _time = now;
    _music = music;
    _volume = volume;
    _loops = loops;
    _position = 0;
    _transformVolume = volume;
    start(0);
}

void SoundData::stop() {
    if (!isSounding()) return;
    _backend.stop(_channel);
    dropChannel();
}

void SoundData::pause() {
    // Without a channel the position of an earlier pause is kept, so two pauses in a row lose nothing.
    if (!isSounding()) return;
    // Read before `stop`, which gives up the channel the position is asked from.
    _position = _backend.positionMs(_channel);
    stop();
}

void SoundData::resume() {
    if (isSounding() || !_transformVolume) return;
    start(_position);
    _position = 0;
}

void SoundData::setVolume(double volume) {
    if (!_transformVolume) return;
    _transformVolume = volume;
    if (isSounding()) _backend.setVolume(_channel, volume);
}

bool SoundData::handleEnded(SoundBackend::PlaybackId playback) {
    if (playback != _channel || !isSounding()) return false;
    dropChannel();
    // With `loops` 2 the sound plays three times: the first play, then repeats that leave 1 and 0.
    if (_loops > 0) {
        --_loops;
        start(0);
    }
    return true;
}

// Callers make sure `_transformVolume` holds a value, as it is dereferenced here. For `NO_SOUND`
// nothing starts and `isSounding` stays false.
void SoundData::start(std::int64_t fromMs) {
    if (_sound == SoundBackend::NO_SOUND) return;
    _channel = _music ? _backend.playMusic(_sound, *_transformVolume, fromMs, 0)
                      : _backend.play(_sound, *_transformVolume, fromMs, 0);
}

void SoundData::dropChannel() {
    _channel = SoundBackend::NO_PLAYBACK;
}

}  // namespace core::sound::models::vo
