/*
 * Runs the SDL sound backend on real OGG files with SDL's dummy audio device, and a fake backend
 * whose playbacks the test moves by hand. The fixture writes tones into a temporary assets folder,
 * where a dotted name such as sounds.se03 stands for sounds/se03.ogg. Backends put end notices
 * into a MainThreadQueue, and the handler runs when the test drains it. Ends collects the notices,
 * so that a test can compare which playbacks ended, in what order and on which thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "OggWriter.h"
#include "platform/TemporaryDirectory.h"
#include "platform/log/Log.h"
#include "platform/sound/FakeSoundBackend.h"
#include "platform/sound/SdlSoundBackend.h"

using namespace platform;
namespace fs = std::filesystem;
using Playback = SoundBackend::PlaybackId;

namespace {

// A quiet mono tone, encoded as the asset pipeline encodes the game's sounds.
void writeTone(const fs::path& path, int ms, int rate = 22050) {
    // 300 ms at 22050 Hz make 22050 * 300 / 1000 = 6615 samples. The cast comes before the
    // product, so the product is not limited to the range of int.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(rate) * ms / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(1000 * std::sin(static_cast<double>(i) * 0.1));
    // A failed ASSERT leaves only this helper; the code that called it runs on.
    ASSERT_TRUE(soundgen::OggWriter::write(path.string(), samples, rate));
}

// Records end notices and the thread they arrived on.
struct Ends {
    std::vector<Playback> ended;
    bool onOtherThread = false;

    // The handler holds a pointer to this object, which must stay in place as long as a backend
    // may call it. The thread that calls this method counts as the main one.
    SoundBackend::EndHandler handler() {
        return [this, main = std::this_thread::get_id()](Playback playback) {
            ended.push_back(playback);
            // Once set the flag stays set, so one notice on a wrong thread is enough to fail the
            // test.
            onOtherThread = onOtherThread || std::this_thread::get_id() != main;
        };
    }
};

// Drains the queue as frames would, for up to the given time or until `until` holds.
template <class Predicate>
void drainFor(MainThreadQueue& queue, int ms, Predicate until) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!until() && std::chrono::steady_clock::now() < deadline) {
        queue.drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

class SdlSoundBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(assets.path() / "sounds");
        writeTone(assets.path() / "sounds" / "se03.ogg", 300);
        writeTone(assets.path() / "sounds" / "bgm001.ogg", 300);
        // One second over the limit for effects, so this piece counts as long music.
        writeTone(assets.path() / "sounds" / "bgm002.ogg", SdlSoundBackend::LONGEST_EFFECT_MS + 1000);
    }
    // The tests create their backend as a local, so it is gone before the queue and the record it
    // reports to.
    TemporaryDirectory assets{"sounds"};
    MainThreadQueue queue;
    Ends ends;
};

TEST_F(SdlSoundBackendTest, PlaysOnTheDummyDeviceAndReportsEndsOnTheMainThread) {
    SdlSoundBackend backend(assets.path(), queue);
    ASSERT_TRUE(backend.available()) << "SDL_AUDIODRIVER=dummy is expected";
    backend.setEndHandler(ends.handler());
    const auto sound = backend.load("sounds.se03");
    ASSERT_NE(sound, SoundBackend::NO_SOUND);
    EXPECT_EQ(backend.load("sounds.se03"), sound);
    EXPECT_NEAR(backend.lengthMs(sound), 300, 2);
    // A missing file, a name that leads to another path, one without a folder and one with nothing
    // after the dot are refused alike.
    for (const std::string bad : {"sounds.missing", "sounds.../x", "se03", "sounds."}) {
        EXPECT_EQ(backend.load(bad), SoundBackend::NO_SOUND) << bad;
    }

    const Playback whole = backend.play(sound, 0.5, 0, 0);
    const Playback stopped = backend.play(sound, 0.5, 0, 0);
    // Starts at 250 of 300 ms and has about 50 left, so it ends before the whole one that was
    // started earlier. This gives the order expected below.
    const Playback late = backend.play(sound, 0.5, 250, 0);
    ASSERT_NE(whole, SoundBackend::NO_PLAYBACK);
    EXPECT_GE(backend.positionMs(late), 250);
    backend.setVolume(whole, 0.2);
    backend.stop(stopped);
    EXPECT_EQ(backend.positionMs(stopped), 0);

    drainFor(queue, 3000, [&] { return ends.ended.size() >= 2; });
    // One more drain brings out a notice that was wrongly queued for the stopped playback.
    queue.drain();
    EXPECT_EQ(ends.ended, (std::vector<Playback>{late, whole}));
    EXPECT_FALSE(ends.onOtherThread);
    EXPECT_EQ(backend.positionMs(whole), 0);

    // Starting past the end ends at once, and is still reported through the queue.
    const Playback pastEnd = backend.play(sound, 1, 10'000, 0);
    // Still 2, as play must not call the handler itself: the caller would hear of the end before
    // it had the id.
    EXPECT_EQ(ends.ended.size(), 2u);
    queue.drain();
    EXPECT_EQ(ends.ended.back(), pastEnd);
}

// Music streams from one open file at a time, repeats from its start position and a second piece takes
// the first one's place without an end notice for it. Only sounds short enough to be effects are
// decoded ahead, on the worker; long music never is.
TEST_F(SdlSoundBackendTest, StreamsOneMusicAtATimeAndDecodesOnlyEffectsAhead) {
    SdlSoundBackend backend(assets.path(), queue);
    ASSERT_TRUE(backend.available());
    backend.setEndHandler(ends.handler());
    const auto shortPiece = backend.load("sounds.bgm001");
    const auto longPiece = backend.load("sounds.bgm002");
    const auto effect = backend.load("sounds.se03");
    // The count is settled only when the worker has finished; read earlier, it could still be 0 or
    // 1.
    backend.finishDecoding();
    EXPECT_EQ(backend.decodedSounds(), 2) << "the two short sounds, not the long music";
    EXPECT_FALSE(backend.musicOpen());
    EXPECT_NEAR(backend.lengthMs(longPiece), SdlSoundBackend::LONGEST_EFFECT_MS + 1000, 2);

    const Playback replaced = backend.playMusic(longPiece, 0.5, 1500, 0);
    ASSERT_NE(replaced, SoundBackend::NO_PLAYBACK);
    // Allows the reported position to lie up to 100 ms before the requested start.
    EXPECT_GE(backend.positionMs(replaced), 1400);
    EXPECT_TRUE(backend.musicOpen());
    const Playback repeated = backend.playMusic(shortPiece, 0.5, 100, 1);
    EXPECT_EQ(backend.positionMs(replaced), 0);
    backend.setVolume(repeated, 0.2);
    // Two plays of 200 ms each: the repeat starts again at 100 ms, then the end is reported once.
    const auto started = std::chrono::steady_clock::now();
    drainFor(queue, 3000, [&] { return !ends.ended.empty(); });
    // One play takes 200 ms and two take 400, so a limit of 300 catches a missing repeat and
    // leaves room for timing.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    EXPECT_EQ(ends.ended, std::vector<Playback>{repeated});
    EXPECT_EQ(backend.positionMs(repeated), 0);
    EXPECT_EQ(backend.decodedSounds(), 2);

    const Playback stopped = backend.playMusic(shortPiece, 0.5, 0, 0);
    backend.stop(stopped);
    // The piece lasts 300 ms, so this playback ends at once. Its notice joins the list, while the
    // stopped one before it leaves none.
    const Playback pastEnd = backend.playMusic(shortPiece, 1, 10'000, 0);
    queue.drain();
    EXPECT_EQ(ends.ended, (std::vector<Playback>{repeated, pastEnd}));

    // The effect was decoded ahead, so playing it leaves the count at 2.
    EXPECT_NE(backend.play(effect, 0.5, 0, 0), SoundBackend::NO_PLAYBACK);
    EXPECT_EQ(backend.decodedSounds(), 2);
}

TEST_F(SdlSoundBackendTest, WithoutAnAudioDeviceItLogsAndStaysSilent) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string, because setenv may make the pointer from getenv invalid.
    const std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> warnings;
    setLogSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    });
    {
        // The inner block destroys the backend while the sink is still set, so warnings from its
        // end are counted too.
        SdlSoundBackend backend(assets.path(), queue);
        EXPECT_FALSE(backend.available());
        const auto sound = backend.load("sounds.se03");
        EXPECT_EQ(sound, SoundBackend::NO_SOUND);
        EXPECT_EQ(backend.play(sound, 1, 0, 0), SoundBackend::NO_PLAYBACK);
    }
    // The sink refers to the local list and must be removed before the list goes away.
    setLogSink(nullptr);
    old ? ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : ::unsetenv("SDL_AUDIODRIVER");
    // One warning in all: the failed load and play must not add their own.
    EXPECT_EQ(warnings.size(), 1u);
}

TEST(FakeSoundBackendTest, TestsDrivePositionsAndEnds) {
    MainThreadQueue queue;
    Ends ends;
    // Held by a pointer, so that the test can destroy the backend while the queue lives on.
    auto backend = std::make_unique<FakeSoundBackend>(queue);
    backend->setEndHandler(ends.handler());
    const auto bgm = backend->load("sounds.bgm007");
    const Playback looping = backend->play(bgm, 0.5, 1200, 1);
    backend->setPosition(looping, 3400);
    EXPECT_EQ(backend->positionMs(looping), 3400);
    backend->finish(looping);  // the repeat starts again from the start position
    EXPECT_EQ(backend->positionMs(looping), 1200);
    // The single repeat is used up, so this finish is the real end. Its notice waits in the queue,
    // which is why the list is still empty on the next line.
    backend->finish(looping);
    EXPECT_TRUE(ends.ended.empty());
    queue.drain();
    EXPECT_EQ(ends.ended, std::vector<Playback>{looping});

    const Playback stopped = backend->play(bgm, 0.5, 0, 0);
    backend->stop(stopped);
    backend->finish(stopped);
    const Playback orphan = backend->play(bgm, 0.5, 0, 0);
    backend->finish(orphan);
    backend.reset();  // a notice still queued when the backend goes is dropped
    queue.drain();
    // Still only the looping one: finishing a stopped playback gives no notice, and the orphan's
    // was dropped.
    EXPECT_EQ(ends.ended.size(), 1u);
}

}  // namespace
