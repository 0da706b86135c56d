#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/MainThreadQueue.h"

namespace platform {

// Playing of sounds: each play is a playback with a volume, a start position and a number of repeats.
// Effects each play on a channel of their own, any number at once; music is streamed from its file, one
// piece at a time. The end of a playback that runs out by itself is reported on the main thread,
// through the main-thread queue (never on the audio thread); a stopped playback reports nothing.
class SoundBackend {
  public:
    using SoundId = int;
    using PlaybackId = std::int64_t;
    using EndHandler = std::function<void(PlaybackId)>;

    static constexpr SoundId NO_SOUND = -1;
    static constexpr PlaybackId NO_PLAYBACK = -1;

    virtual ~SoundBackend();
    SoundBackend(const SoundBackend&) = delete;
    SoundBackend& operator=(const SoundBackend&) = delete;

    // An embedded sound by asset name: "sounds.se03" is the file sounds/se03.ogg of the asset folder.
    // Loading a name again gives the same sound. NO_SOUND (logged) when there is no such file. Nothing is
    // decoded yet, so registering every sound at start-up costs next to nothing.
    virtual SoundId load(const std::string& assetName) = 0;
    // Starts the sound as an effect at startMs with a volume of 0 to 1; it plays 1 + loops times, each
    // time from startMs. NO_PLAYBACK when nothing can play.
    virtual PlaybackId play(SoundId sound, double volume, std::int64_t startMs, int loops) = 0;
    // The same for music, streamed rather than held decoded. Music playing already stops, silently, as
    // there is one stream.
    virtual PlaybackId playMusic(SoundId sound, double volume, std::int64_t startMs, int loops) = 0;
    virtual void stop(PlaybackId playback) = 0;
    // Where the playback is in its sound, in milliseconds; 0 for a playback that is not playing.
    virtual std::int64_t positionMs(PlaybackId playback) const = 0;
    virtual void setVolume(PlaybackId playback, double volume) = 0;
    virtual std::int64_t lengthMs(SoundId sound) const = 0;

    void setEndHandler(EndHandler handler) { _onEnded = std::move(handler); }

    // "sounds.se03" -> "sounds/se03.ogg"; empty for a name that is not "sounds." + a plain word.
    static std::string assetFile(const std::string& assetName);

  protected:
    explicit SoundBackend(MainThreadQueue& queue);

    // Callable from any thread: on the main thread later, ended(playback) runs and, if it agrees, the end
    // handler; nothing runs once the backend is gone.
    void postEnded(PlaybackId playback);
    // Main-thread clean-up of a playback that ran out; false drops a notice that is no longer current.
    virtual bool ended(PlaybackId) { return true; }

  private:
    struct Link {
        SoundBackend* backend;
    };

    MainThreadQueue& _queue;
    std::shared_ptr<Link> _link;
    const std::weak_ptr<Link> _weakLink;
    EndHandler _onEnded;
};

}  // namespace platform
