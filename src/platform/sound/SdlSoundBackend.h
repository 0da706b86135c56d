#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/SoundBackend.h"

struct Mix_Chunk;

namespace platform {

// Sounds through SDL2_mixer, one mixer channel per playback. Works with SDL's dummy audio driver; when no
// audio device can be opened it logs once and stays silent (loads and plays give nothing). Only one may
// exist at a time.
class SdlSoundBackend final : public SoundBackend {
  public:
    SdlSoundBackend(std::filesystem::path assetRoot, MainThreadQueue& queue);
    ~SdlSoundBackend() override;

    bool available() const { return _open; }

    SoundId load(const std::string& assetName) override;
    PlaybackId play(SoundId sound, double volume, std::int64_t startMs, int loops) override;
    void stop(PlaybackId playback) override;
    std::int64_t positionMs(PlaybackId playback) const override;
    void setVolume(PlaybackId playback, double volume) override;
    std::int64_t lengthMs(SoundId sound) const override;

  private:
    // Main-thread record of what a mixer channel plays.
    struct Channel {
        PlaybackId playback = NO_PLAYBACK;
        SoundId sound = NO_SOUND;
        Mix_Chunk* fromStart = nullptr;  // the part of the sound after the start position, when not 0
        std::int64_t startMs = 0;
        std::int64_t startedAtMs = 0;
        int loops = 0;
    };

    static void channelFinished(int channel);  // on the audio thread, or inside a halt
    bool ended(PlaybackId playback) override;
    int channelOf(PlaybackId playback) const;
    int freeChannel() const;
    void release(int channel);
    std::int64_t bytesToMs(std::uint32_t bytes) const;
    std::uint32_t msToBytes(std::int64_t ms) const;

    std::filesystem::path _assetRoot;
    bool _open = false;
    bool _subsystemStarted = false;
    int _frequency = 0;
    int _bytesPerFrame = 0;
    std::vector<Mix_Chunk*> _sounds;
    std::map<std::string, SoundId> _soundIds;
    std::vector<Channel> _channels;
    // What each mixer channel plays as the audio thread sees it; NO_PLAYBACK for a free channel.
    std::unique_ptr<std::atomic<PlaybackId>[]> _playing;
    PlaybackId _nextPlayback = 1;
};

}  // namespace platform
