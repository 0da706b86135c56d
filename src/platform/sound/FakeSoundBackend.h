#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sound/SoundBackend.h"

namespace platform {

// A silent backend whose playbacks move only when told to: for tests, and for headless runs, which
// use no audio device. Every load and play is recorded.
class FakeSoundBackend final : public SoundBackend {
  public:
    struct Playback {
        SoundId sound;
        double volume;
        std::int64_t startMs;
        int loopsLeft;
        std::int64_t positionMs;
        bool playing;
        bool music = false;
    };

    explicit FakeSoundBackend(MainThreadQueue& queue) : SoundBackend(queue) {}

    SoundId load(const std::string& assetName) override;
    PlaybackId play(SoundId sound, double volume, std::int64_t startMs, int loops) override;
    PlaybackId playMusic(SoundId sound, double volume, std::int64_t startMs, int loops) override;
    void stop(PlaybackId playback) override;
    std::int64_t positionMs(PlaybackId playback) const override;
    void setVolume(PlaybackId playback, double volume) override;
    std::int64_t lengthMs(SoundId sound) const override;

    // Test controls.
    void failLoading(const std::string& assetName) { _unloadable.insert(assetName); }
    void setLengthMs(std::int64_t ms) { _lengthMs = ms; }
    void setPosition(PlaybackId playback, std::int64_t ms);
    // The playback runs out as on a device: a repeat starts again from its start position, the last
    // one ends and reports through the queue.
    void finish(PlaybackId playback);

    const Playback* playback(PlaybackId playback) const;
    // The sound's asset name, empty for an unknown id.
    std::string assetName(SoundId sound) const;
    std::vector<PlaybackId> playingNow() const;
    PlaybackId lastPlayback() const { return _nextPlayback - 1; }

  private:
    std::vector<std::string> _sounds;
    std::set<std::string> _unloadable;
    std::map<PlaybackId, Playback> _playbacks;
    PlaybackId _music = NO_PLAYBACK;
    PlaybackId _nextPlayback = 1;
    std::int64_t _lengthMs = 1000;
};

}  // namespace platform
