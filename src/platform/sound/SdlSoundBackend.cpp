/*
 * Plays effects on mixer channels and music on the mixer's music player, keeping two views of what
 * runs: plain records for the main thread and atomic playback ids for the audio thread. When the
 * mixer finishes a sound, its callback takes the id out of the atomic and posts a notice; ended()
 * then clears the record on the main thread or starts the music's next repeat. Loading queues the
 * file for a worker, whose chunks wait under _decodeMutex until collectDecoded() moves them into
 * _sounds. Stopping clears the atomic before halting, so a deliberate stop is not reported as an
 * end.
 */
#include "platform/sound/SdlSoundBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log/Log.h"

namespace platform {

namespace {

constexpr int CHANNEL_COUNT = 32;
constexpr int FREQUENCY = 44100;
constexpr int OUTPUT_CHANNELS = 2;
// At 44100 Hz, 1024 frames are about 23 ms of sound per buffer.
constexpr int BUFFER_FRAMES = 1024;

// The one backend that the mixer's channel-finished callback (a plain function) reports to.
std::atomic<SdlSoundBackend*> instance{nullptr};

// Scales 0..1 to the mixer's 0..128, so 0.5 gives 64 and 3.0 gives 128. A negative volume must
// become 0 here, because the mixer takes -1 as a query and would change nothing.
int mixVolume(double volume) {
    if (!(volume > 0)) return 0;  // also NaN
    return static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

SdlSoundBackend::SdlSoundBackend(std::filesystem::path assetRoot, MainThreadQueue& queue)
    : SoundBackend(queue), _assetRoot(std::move(assetRoot)) {
    SdlSoundBackend* none = nullptr;
    if (!instance.compare_exchange_strong(none, this)) {
        log(LogLevel::Error, "a second sound backend was made; it stays silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(LogLevel::Warning,
            std::string("no audio (") + SDL_GetError() + "); the game plays without sound");
        return;
    }
    // Kept apart from _open: if the device fails to open after this, the destructor still has to
    // shut the subsystem down.
    _subsystemStarted = true;
    if (Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_FRAMES) != 0) {
        log(LogLevel::Warning,
            std::string("no audio device (") + Mix_GetError() + "); the game plays without sound");
        return;
    }
    // The device may run at another rate or channel count than asked for, so the time conversions
    // use the actual ones. 16-bit stereo gives 16 / 8 * 2 = 4 bytes per frame.
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&_frequency, &format, &channels);
    _bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    Mix_AllocateChannels(CHANNEL_COUNT);
    _channels.resize(CHANNEL_COUNT);
    // The slots must exist and be empty before the callbacks are registered, as the audio thread
    // uses them from then on.
    _playing = std::make_unique<std::atomic<PlaybackId>[]>(CHANNEL_COUNT);
    for (int i = 0; i < CHANNEL_COUNT; ++i) _playing[i].store(NO_PLAYBACK);
    Mix_ChannelFinished(channelFinished);
    Mix_HookMusicFinished(musicFinished);
    // The decoders are set up here, once, on this thread, before the worker uses them.
    Mix_Init(MIX_INIT_OGG);
    _open = true;
    _decoder = std::thread([this] { decodeAhead(); });
}

SdlSoundBackend::~SdlSoundBackend() {
    // The worker uses the mixer's loaders, so it must end before the audio closes. Collecting its
    // last chunks puts them in _sounds, where the loop below frees them.
    if (_decoder.joinable()) {
        {
            std::lock_guard lock(_decodeMutex);
            _stopDecoding = true;
        }
        _decodeWake.notify_all();
        _decoder.join();
        collectDecoded();
    }
    if (_open) {
        // With the callbacks removed, the halt posts no notices. The channels' partial chunks go
        // before the whole sounds whose samples they point into.
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
        Mix_HaltChannel(-1);
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel) release(channel);
        stopMusic();
        if (_music.stream) Mix_FreeMusic(_music.stream);
        for (const Sound& sound : _sounds)
            if (sound.decoded) Mix_FreeChunk(sound.decoded);
        Mix_CloseAudio();
    }
    if (_subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Clears the registration only if it is this object's, so a refused second backend leaves the
    // first one registered.
    SdlSoundBackend* self = this;
    instance.compare_exchange_strong(self, nullptr);
}

// Checks that the file exists but leaves decoding for later, so a damaged file is first reported
// by its play. The id is the index in _sounds, which only grows, and a repeated name gets its
// earlier id back.
SoundBackend::SoundId SdlSoundBackend::load(const std::string& assetName) {
    if (!_open) return NO_SOUND;
    if (auto known = _soundIds.find(assetName); known != _soundIds.end()) return known->second;
    const std::string file = assetFile(assetName);
    if (file.empty()) {
        log(LogLevel::Error, "sound " + assetName + " is not a sound asset name");
        return NO_SOUND;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(_assetRoot / file, error)) {
        log(LogLevel::Error, "sound " + assetName + " cannot be loaded: there is no " + file);
        return NO_SOUND;
    }
    _sounds.push_back({_assetRoot / file});
    const auto id = static_cast<SoundId>(_sounds.size() - 1);
    {
        std::lock_guard lock(_decodeMutex);
        _toDecode.emplace_back(id, _assetRoot / file);
        // Room for one chunk per sound, the most the worker can add, so its push_back does not
        // reallocate.
        _decodedAhead.reserve(_sounds.size());
    }
    _decodeWake.notify_one();
    _soundIds.emplace(assetName, id);
    return id;
}

SoundBackend::PlaybackId SdlSoundBackend::play(SoundId sound, double volume, std::int64_t startMs,
                                               int loops) {
    if (!known(sound)) return NO_PLAYBACK;
    Mix_Chunk* whole = decoded(sound);
    if (!whole) return NO_PLAYBACK;
    const int channel = freeChannel();
    if (channel < 0) {
        log(LogLevel::Warning, "all sound channels are busy; a sound is dropped");
        return NO_PLAYBACK;
    }
    const std::int64_t start = std::max<std::int64_t>(startMs, 0);
    const std::uint32_t offset = msToBytes(start);
    const PlaybackId id = _nextPlayback++;
    Channel& record = _channels[channel];
    record = {id, sound, nullptr, start, static_cast<std::int64_t>(SDL_GetTicks64()), std::max(loops, 0)};
    // Nothing is given to the mixer here; the record alone keeps the channel reserved until the
    // notice reaches ended(), which releases it.
    if (offset >= whole->alen) {
        postEnded(id);  // nothing left to play after the start position
        return id;
    }
    Mix_Chunk* chunk = whole;
    // The partial chunk shares the whole sound's samples, so the whole must outlive it. Repeats of
    // it begin at the start position too.
    if (offset > 0) chunk = record.fromStart = Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
    Mix_Volume(channel, mixVolume(volume));
    // Stored before the mixer starts: a very short sound could finish on the audio thread before a
    // later store, and its end would be lost.
    _playing[channel].store(id);
    if (!chunk || Mix_PlayChannel(channel, chunk, record.loops) < 0) {
        _playing[channel].store(NO_PLAYBACK);
        log(LogLevel::Warning, std::string("a sound cannot be played: ") + Mix_GetError());
        release(channel);
        return NO_PLAYBACK;
    }
    return id;
}

SoundBackend::PlaybackId SdlSoundBackend::playMusic(SoundId sound, double volume, std::int64_t startMs,
                                                    int loops) {
    // An unknown id leaves the current music playing. After this the old music is stopped, even if
    // the new file then fails to open.
    if (!known(sound)) return NO_PLAYBACK;
    stopMusic();
    if (!openMusic(sound)) return NO_PLAYBACK;
    const PlaybackId id = _nextPlayback++;
    _music.playback = id;
    _music.startMs = std::max<std::int64_t>(startMs, 0);
    _music.loopsLeft = std::max(loops, 0);
    Mix_VolumeMusic(mixVolume(volume));
    if (_music.startMs >= lengthMs(sound)) {
        postEnded(id);  // nothing left to play after the start position
        return id;
    }
    if (!startMusic(_music.startMs)) {
        _music.playback = NO_PLAYBACK;
        return NO_PLAYBACK;
    }
    return id;
}

void SdlSoundBackend::stop(PlaybackId playback) {
    if (playback != NO_PLAYBACK && playback == _music.playback) return stopMusic();
    const int channel = channelOf(playback);
    if (channel < 0) return;
    // Marked free first, so the halt's finished callback reports nothing.
    _playing[channel].store(NO_PLAYBACK);
    Mix_HaltChannel(channel);
    release(channel);
}

std::int64_t SdlSoundBackend::positionMs(PlaybackId playback) const {
    if (playback != NO_PLAYBACK && playback == _music.playback) {
        // Between one pass running out and ended() starting the next, the record still names the
        // playback but the atomic is empty, so the position reads 0.
        if (_musicPlaying.load() != playback) return 0;
        const double seconds = Mix_GetMusicPosition(_music.stream);
        return seconds < 0 ? _music.startMs : static_cast<std::int64_t>(std::lround(seconds * 1000));
    }
    const int channel = channelOf(playback);
    if (channel < 0 || _playing[channel].load() != playback) return 0;
    const Channel& record = _channels[channel];
    // An effect's position is worked out from the clock. With length 1000, start 200 and repeats,
    // a pass spans 800 ms, so 900 ms after the play it is 200 + 900 % 800 = 300.
    const std::int64_t elapsed = static_cast<std::int64_t>(SDL_GetTicks64()) - record.startedAtMs;
    const std::int64_t length = lengthMs(record.sound);
    const std::int64_t span = length - record.startMs;
    if (span <= 0) return length;
    return record.loops > 0 ? record.startMs + elapsed % span : std::min(record.startMs + elapsed, length);
}

void SdlSoundBackend::setVolume(PlaybackId playback, double volume) {
    if (playback != NO_PLAYBACK && playback == _music.playback) {
        Mix_VolumeMusic(mixVolume(volume));
        return;
    }
    const int channel = channelOf(playback);
    if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

// Tries the decoded size, then the length noted when the file was opened as music, then a probe of
// the file. The probe's result is not kept, so repeated calls may open the file each time.
std::int64_t SdlSoundBackend::lengthMs(SoundId sound) const {
    if (!known(sound)) return 0;
    const Sound& record = _sounds[sound];
    if (record.decoded) return bytesToMs(record.decoded->alen);
    if (record.musicLengthMs >= 0) return record.musicLengthMs;
    // Neither played yet: the file's headers tell, without decoding it.
    Mix_Music* probe = Mix_LoadMUS(record.file.c_str());
    if (!probe) return 0;
    const double seconds = Mix_MusicDuration(probe);
    Mix_FreeMusic(probe);
    return seconds > 0 ? static_cast<std::int64_t>(std::lround(seconds * 1000)) : 0;
}

void SdlSoundBackend::finishDecoding() {
    std::unique_lock lock(_decodeMutex);
    // Both conditions matter: the queue is already empty while the last file is still being
    // decoded. Without a worker both hold from the start, so this returns at once.
    _decodeWake.wait(lock, [this] { return _toDecode.empty() && _decoding == 0; });
}

int SdlSoundBackend::decodedSounds() {
    collectDecoded();
    return static_cast<int>(
        std::count_if(_sounds.begin(), _sounds.end(), [](const Sound& sound) { return sound.decoded; }));
}

void SdlSoundBackend::channelFinished(int channel) {
    SdlSoundBackend* self = instance.load();
    if (!self || channel < 0 || channel >= CHANNEL_COUNT || !self->_playing) return;
    // The exchange reads and clears the slot in one step, so an end is posted at most once, and
    // not at all if stop() cleared it first. Mixer functions must not be called from this
    // callback, so the cleanup is left to ended().
    const PlaybackId playback = self->_playing[channel].exchange(NO_PLAYBACK);
    if (playback != NO_PLAYBACK) self->postEnded(playback);
}

void SdlSoundBackend::musicFinished() {
    SdlSoundBackend* self = instance.load();
    if (!self) return;
    const PlaybackId playback = self->_musicPlaying.exchange(NO_PLAYBACK);
    if (playback != NO_PLAYBACK) self->postEnded(playback);
}

// Returns whether the listener should be told. With loops 2, the first two music notices restart
// it and give false, and the third gives true. A failed restart counts as the end.
bool SdlSoundBackend::ended(PlaybackId playback) {
    if (playback == _music.playback) {
        // Repeats start again here, on the main thread, as the mixer's own looping would restart at 0.
        if (_music.loopsLeft > 0 && _music.startMs < lengthMs(_music.sound)) {
            --_music.loopsLeft;
            if (startMusic(_music.startMs)) return false;
        }
        _music.playback = NO_PLAYBACK;
        return true;
    }
    // A playback stopped after it ran out, but before its notice arrived, has no record any more.
    const int channel = channelOf(playback);
    if (channel < 0) return false;
    release(channel);
    return true;
}

int SdlSoundBackend::channelOf(PlaybackId playback) const {
    if (playback == NO_PLAYBACK) return -1;
    for (int channel = 0; channel < static_cast<int>(_channels.size()); ++channel) {
        if (_channels[channel].playback == playback) return channel;
    }
    return -1;
}

// A channel is free once the mixer is done with it and its end, if any, has been reported.
int SdlSoundBackend::freeChannel() const {
    for (int channel = 0; channel < static_cast<int>(_channels.size()); ++channel) {
        // After a natural end the atomic clears first and the record only in ended(), so a channel
        // whose notice is still queued is not reused.
        if (_channels[channel].playback == NO_PLAYBACK && _playing[channel].load() == NO_PLAYBACK)
            return channel;
    }
    return -1;
}

bool SdlSoundBackend::known(SoundId sound) const {
    return _open && sound >= 0 && static_cast<std::size_t>(sound) < _sounds.size();
}

void SdlSoundBackend::decodeAhead() {
    std::unique_lock lock(_decodeMutex);
    for (;;) {
        _decodeWake.wait(lock, [this] { return _stopDecoding || !_toDecode.empty(); });
        if (_stopDecoding) break;
        // Moved, not copied: the worker must not allocate while frames are counted for allocations.
        const SoundId sound = _toDecode.front().first;
        const std::filesystem::path file = std::move(_toDecode.front().second);
        _toDecode.pop_front();
        // Counted before unlocking, so finishDecoding() cannot take this file for done. Reading it
        // without the lock lets load() and play() go on meanwhile.
        ++_decoding;
        lock.unlock();
        // The headers tell the length without decoding; music is left to stream.
        Mix_Chunk* chunk = nullptr;
        if (Mix_Music* probe = Mix_LoadMUS(file.c_str())) {
            const double seconds = Mix_MusicDuration(probe);
            Mix_FreeMusic(probe);
            // An unknown duration comes back negative; such a sound is left for its first play to
            // decode.
            if (seconds >= 0 && seconds * 1000 <= LONGEST_EFFECT_MS) chunk = Mix_LoadWAV(file.c_str());
        }
        lock.lock();
        if (chunk) _decodedAhead.push_back({sound, chunk});
        --_decoding;
        _decodeWake.notify_all();
    }
    lock.unlock();
    SDL_TLSCleanup();  // what SDL kept for this thread (its error text), as SDL's own threads do
}

// Takes over what the worker decoded; a sound its first play decoded meanwhile keeps that copy. The list
// keeps its room, so the worker never allocates while the game runs.
void SdlSoundBackend::collectDecoded() {
    std::lock_guard lock(_decodeMutex);
    for (const Decoded& done : _decodedAhead) {
        Mix_Chunk*& slot = _sounds[done.sound].decoded;
        // The main thread's copy may be playing already, so the worker's duplicate is the one to
        // free.
        if (slot) {
            Mix_FreeChunk(done.chunk);
        } else {
            slot = done.chunk;
        }
    }
    _decodedAhead.clear();
}

Mix_Chunk* SdlSoundBackend::decoded(SoundId sound) {
    collectDecoded();
    Sound& record = _sounds[sound];
    // Reached when a sound is played before the worker has delivered it, or is too long for the
    // worker to decode. A failure is not remembered, so the next play tries again.
    if (!record.decoded) {
        record.decoded = Mix_LoadWAV(record.file.c_str());
        if (!record.decoded)
            log(LogLevel::Error, "sound " + record.file.string() + " cannot be decoded: " + Mix_GetError());
    }
    return record.decoded;
}

Mix_Music* SdlSoundBackend::openMusic(SoundId sound) {
    if (_music.stream && _music.sound == sound) return _music.stream;
    if (_music.stream) Mix_FreeMusic(_music.stream);
    Sound& record = _sounds[sound];
    // Overwrites the whole record, playback id included, so playMusic() must stop the old music
    // before coming here.
    _music = Music{sound, Mix_LoadMUS(record.file.c_str())};
    if (!_music.stream) {
        log(LogLevel::Error, "music " + record.file.string() + " cannot be opened: " + Mix_GetError());
        _music.sound = NO_SOUND;
        return nullptr;
    }
    const double seconds = Mix_MusicDuration(_music.stream);
    record.musicLengthMs = seconds > 0 ? static_cast<std::int64_t>(std::lround(seconds * 1000)) : 0;
    return _music.stream;
}

bool SdlSoundBackend::startMusic(std::int64_t startMs) {
    _musicPlaying.store(_music.playback);
    if (Mix_FadeInMusicPos(_music.stream, 0, 0, static_cast<double>(startMs) / 1000) == 0) return true;
    _musicPlaying.store(NO_PLAYBACK);
    log(LogLevel::Warning, std::string("the music cannot be played: ") + Mix_GetError());
    return false;
}

void SdlSoundBackend::stopMusic() {
    if (_music.playback == NO_PLAYBACK) return;
    // Marked stopped first, so the halt's finished callback reports nothing.
    _musicPlaying.store(NO_PLAYBACK);
    Mix_HaltMusic();
    _music.playback = NO_PLAYBACK;
}

// The channel must have finished or been halted. fromStart does not own its samples, so freeing it
// leaves the whole sound usable.
void SdlSoundBackend::release(int channel) {
    Channel& record = _channels[channel];
    if (record.fromStart) Mix_FreeChunk(record.fromStart);
    record = Channel{};
}

// At 44100 Hz and 4 bytes per frame, 176400 bytes are 44100 frames, or 1000 ms.
std::int64_t SdlSoundBackend::bytesToMs(std::uint32_t bytes) const {
    if (_bytesPerFrame <= 0 || _frequency <= 0) return 0;
    return static_cast<std::int64_t>(bytes / _bytesPerFrame) * 1000 / _frequency;
}

// Rounds down to whole frames, as an offset inside a frame would misalign the samples: 1 ms at
// 44100 Hz is 44 frames, or 176 bytes at 4 bytes each. The two limits keep a huge start time from
// overflowing or wrapping round to a small offset.
std::uint32_t SdlSoundBackend::msToBytes(std::int64_t ms) const {
    const std::int64_t frames =
        std::min<std::int64_t>(ms, std::numeric_limits<std::int32_t>::max()) * _frequency / 1000;
    return static_cast<std::uint32_t>(
        std::min<std::int64_t>(frames * _bytesPerFrame, std::numeric_limits<std::uint32_t>::max()));
}

}  // namespace platform
