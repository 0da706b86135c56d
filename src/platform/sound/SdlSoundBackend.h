#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/SoundBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

// Sounds through SDL2_mixer. Effects are decoded whole and kept: a worker thread decodes every loaded sound
// short enough to be an effect, so a frame never waits for it (a play that comes first decodes it
// itself); each play takes a mixer channel of its own. Music is streamed from its file by the mixer's music
// player, with at most one file open: starting another piece closes the last. Works with SDL's dummy audio
// driver; when no audio device can be opened it logs once and stays silent (loads and plays give nothing).
// Only one may exist at a time.
class SdlSoundBackend final : public SoundBackend {
  public:
    SdlSoundBackend(std::filesystem::path assetRoot, MainThreadQueue& queue);
    ~SdlSoundBackend() override;

    bool available() const { return _open; }

    SoundId load(const std::string& assetName) override;
    PlaybackId play(SoundId sound, double volume, std::int64_t startMs, int loops) override;
    PlaybackId playMusic(SoundId sound, double volume, std::int64_t startMs, int loops) override;
    void stop(PlaybackId playback) override;
    std::int64_t positionMs(PlaybackId playback) const override;
    void setVolume(PlaybackId playback, double volume) override;
    std::int64_t lengthMs(SoundId sound) const override;

    // Sounds longer than this are music: never decoded ahead, only streamed.
    static constexpr std::int64_t LONGEST_EFFECT_MS = 10'000;

    // How many sounds are held decoded, and whether a music file is open: what loading has cost so far.
    int decodedSounds();
    // Waits until the worker has decoded everything loaded so far (for tests and benchmarks).
    void finishDecoding();
    bool musicOpen() const { return _music.stream != nullptr; }

  private:
    struct Sound {
        std::filesystem::path file;
        Mix_Chunk* decoded = nullptr;     // once played as an effect
        std::int64_t musicLengthMs = -1;  // once opened as music
    };
    // Main-thread record of what a mixer channel plays.
    struct Channel {
        PlaybackId playback = NO_PLAYBACK;
        SoundId sound = NO_SOUND;
        Mix_Chunk* fromStart = nullptr;  // the part of the sound after the start position, when not 0
        std::int64_t startMs = 0;
        std::int64_t startedAtMs = 0;
        int loops = 0;
    };

    // Main-thread record of the music: the open file, and what plays from it.
    struct Music {
        SoundId sound = NO_SOUND;
        Mix_Music* stream = nullptr;
        PlaybackId playback = NO_PLAYBACK;
        std::int64_t startMs = 0;
        int loopsLeft = 0;
    };

    static void channelFinished(int channel);  // on the audio thread, or inside a halt
    static void musicFinished();               // the same, for the music
    struct Decoded {
        SoundId sound;
        Mix_Chunk* chunk;
    };

    bool known(SoundId sound) const;
    void decodeAhead();  // the worker
    void collectDecoded();
    Mix_Chunk* decoded(SoundId sound);
    Mix_Music* openMusic(SoundId sound);
    bool startMusic(std::int64_t startMs);
    void stopMusic();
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
    std::vector<Sound> _sounds;
    std::map<std::string, SoundId> _soundIds;
    std::vector<Channel> _channels;
    // What each mixer channel plays as the audio thread sees it; NO_PLAYBACK for a free channel.
    std::unique_ptr<std::atomic<PlaybackId>[]> _playing;
    Music _music;
    // What the music player plays as the audio thread sees it.
    std::atomic<PlaybackId> _musicPlaying{NO_PLAYBACK};
    PlaybackId _nextPlayback = 1;
    // The worker's queue of files to look at, and what it has decoded for the main thread to take.
    std::mutex _decodeMutex;
    std::condition_variable _decodeWake;
    std::deque<std::pair<SoundId, std::filesystem::path>> _toDecode;
    std::vector<Decoded> _decodedAhead;
    int _decoding = 0;
    bool _stopDecoding = false;
    std::thread _decoder;
};

}  // namespace platform
