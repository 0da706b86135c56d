#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/sound/SoundBackend.h"

namespace platform {
class Clock;
}

namespace core::sound::models::vo {

// One registered sound: the decoded sound, at most one playing channel and what a pause remembers.
// Repeats are played one at a time, so that a pause and a resume keep the loops left.
class SoundData {
  public:
    // Within this many milliseconds of its last start, a sound that still plays is not started again
    // unless the request overwrites.
    static constexpr std::int64_t OVERWRITE_GUARD_MS = 100;

    virtual ~SoundData();
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;

    void play(double volume, int loops = 0, bool overwrite = true);
    // The same as music: streamed, so it holds no decoded copy, and in place of any other music.
    void playMusic(double volume, int loops);
    void stop();
    void pause();
    void resume();
    void setVolume(double volume);

    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }
    double volume() const { return _volume; }
    int loops() const { return _loops; }
    bool isSounding() const { return _channel != platform::SoundBackend::NO_PLAYBACK; }
    // The backend reports the end of a playback; the sound restarts while loops are left.
    bool handleEnded(platform::SoundBackend::PlaybackId playback);

  protected:
    SoundData(std::string name, std::string path, platform::SoundBackend& backend,
              const platform::Clock& clock, platform::SoundBackend::SoundId sound);

  private:
    void begin(double volume, int loops, bool overwrite, bool music);
    void start(std::int64_t fromMs);
    void dropChannel();

    std::string _name;
    std::string _path;
    platform::SoundBackend& _backend;
    const platform::Clock& _clock;
    platform::SoundBackend::SoundId _sound;
    platform::SoundBackend::PlaybackId _channel = platform::SoundBackend::NO_PLAYBACK;
    // The volume the channel plays at (the pan is always 0); none until the first start.
    std::optional<double> _transformVolume;
    int _loops = 0;
    bool _music = false;
    double _volume = 0;
    std::int64_t _position = 0;
    std::int64_t _time = 0;
};

}  // namespace core::sound::models::vo
