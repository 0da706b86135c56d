/*
 * Checks how music and effects are played, by sending sound events over the bus and reading what
 * reaches a fake backend. The fixture maps each event type to its command, the commands work on a
 * single SoundModel, and the model starts and stops playbacks on the backend. Time moves just when
 * a test advances the clock, and the end of a playback is reported through a queue that the test
 * drains. Volumes are kept in the "sound" store, which is read into a new model and written by
 * saveData.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IllegalOperationError.h"
#include "core/sound/SoundConst.h"
#include "core/sound/SoundLinkage.h"
#include "core/sound/controllers/SoundPauseCommand.h"
#include "core/sound/controllers/SoundPlayCommand.h"
#include "core/sound/controllers/SoundRegisterCommand.h"
#include "core/sound/controllers/SoundStopCommand.h"
#include "core/sound/events/SoundPauseEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "core/sound/events/SoundRegisterEvent.h"
#include "core/sound/events/SoundStopEvent.h"
#include "core/sound/models/SoundModel.h"
#include "game/support/TestContext.h"
#include "platform/sound/FakeSoundBackend.h"
#include "platform/store/MemoryLocalStore.h"

namespace {

using core::sound::events::SoundPauseEvent;
using core::sound::events::SoundPlayEvent;
using core::sound::events::SoundRegisterEvent;
using core::sound::events::SoundStopEvent;
using core::sound::models::SoundModel;
using platform::SoundBackend;

// The sound service on the real bus, over the fake backend and the test's manual clock.
class SoundTest : public testing::Test {
  protected:
    SoundTest() {
        world.mapService<SoundBackend>(backend);
        world.context->injector().mapSingleton<SoundModel>();
        auto& commands = world.context->commandMap();
        commands.mapEvent<core::sound::controllers::SoundRegisterCommand, SoundRegisterEvent>(
            SoundRegisterEvent::LINKAGE);
        // One play command serves music and effects, and one pause command serves pause and
        // resume, so each has to tell its two cases apart by the event. Stopping is mapped for
        // music alone; an effect is stopped through its sound object.
        commands.mapEvent<core::sound::controllers::SoundPlayCommand, SoundPlayEvent>(SoundPlayEvent::BGM);
        commands.mapEvent<core::sound::controllers::SoundPlayCommand, SoundPlayEvent>(SoundPlayEvent::SE);
        commands.mapEvent<core::sound::controllers::SoundStopCommand, SoundStopEvent>(SoundStopEvent::BGM);
        commands.mapEvent<core::sound::controllers::SoundPauseCommand, SoundPauseEvent>(
            SoundPauseEvent::PAUSE);
        commands.mapEvent<core::sound::controllers::SoundPauseCommand, SoundPauseEvent>(
            SoundPauseEvent::RESUME);
    }

    void registerSound(const std::string& key, const std::string& asset) {
        world.dispatch(SoundRegisterEvent(SoundRegisterEvent::LINKAGE, key, asset));
    }
    void registerGameSounds() {
        registerSound("bgm007", "sounds.bgm007");
        registerSound("bgm002", "sounds.bgm002");
        registerSound("se03_action", "sounds.se03");
        registerSound("se02_cancel", "sounds.se02");
    }
    void bgm(const std::string& key) { world.dispatch(SoundPlayEvent(SoundPlayEvent::BGM, key)); }
    void se(const std::string& key) { world.dispatch(SoundPlayEvent(SoundPlayEvent::SE, key)); }
    // Without a key it stops whatever music is current; with a key it stops that music and leaves
    // another one playing.
    void stop(const std::string& key = "") { world.dispatch(SoundStopEvent(SoundStopEvent::BGM, key)); }
    void pause() { world.dispatch(SoundPauseEvent(SoundPauseEvent::PAUSE)); }
    void resume() { world.dispatch(SoundPauseEvent(SoundPauseEvent::RESUME)); }
    // Lets a playback run out as on a device, the end notice arriving between frames.
    void runOut(SoundBackend::PlaybackId playback) {
        // The backend puts its end notice on the queue, and the model learns of the end when the
        // queue is drained. Without the drain no repeat would start.
        backend.finish(playback);
        queue.drain();
    }

    // The assets sounding now, in the order they were started.
    std::vector<std::string> sounding() const {
        std::vector<std::string> assets;
        for (auto id : backend.playingNow()) assets.push_back(backend.assetName(backend.playback(id)->sound));
        return assets;
    }
    // The playback of an asset that sounds now, or none.
    SoundBackend::PlaybackId playbackOf(const std::string& asset) const {
        // Returns the first match, which is enough as long as an asset has one playback sounding
        // at a time.
        for (auto id : backend.playingNow()) {
            if (backend.assetName(backend.playback(id)->sound) == asset) return id;
        }
        return SoundBackend::NO_PLAYBACK;
    }
    // Counts every playback ever started for the asset, ended ones too, by walking the ids from 1
    // to the last one given. Tests compare differences or totals to see whether a request started
    // a new playback.
    int startsOf(const std::string& asset) const {
        int count = 0;
        for (SoundBackend::PlaybackId id = 1; id <= backend.lastPlayback(); ++id) {
            count += backend.assetName(backend.playback(id)->sound) == asset;
        }
        return count;
    }
    SoundModel& model() { return world.get<SoundModel>(); }
    platform::MemoryLocalStore& store() {
        return static_cast<platform::MemoryLocalStore&>(world.stores.store("sound"));
    }

    // The order matters: the backend takes a reference to the queue when it is built, and the
    // world, declared last, is destroyed first, while the backend mapped into it still exists.
    platform::MainThreadQueue queue;
    platform::FakeSoundBackend backend{queue};
    testing_support::TestContext world;
};

TEST_F(SoundTest, OneMusicAtATimeWhichARepeatedRequestDoesNotRestart) {
    registerGameSounds();
    bgm("bgm007");
    const auto first = playbackOf("sounds.bgm007");
    EXPECT_TRUE(backend.playback(first)->music) << "music is streamed";
    // Moves the playback away from its beginning, so that a restart would show in the position as
    // well as in the playback id.
    backend.setPosition(first, 4000);
    bgm("bgm007");
    EXPECT_EQ(playbackOf("sounds.bgm007"), first);
    EXPECT_EQ(backend.positionMs(first), 4000);

    // Different music ends the old one and starts at 0 with the default music volume, without a
    // stop request in between.
    bgm("bgm002");
    EXPECT_EQ(sounding(), std::vector<std::string>{"sounds.bgm002"});
    EXPECT_EQ(backend.playback(playbackOf("sounds.bgm002"))->startMs, 0);
    EXPECT_DOUBLE_EQ(backend.playback(playbackOf("sounds.bgm002"))->volume, SoundModel::BGM_VOLUME_DEFAULT);
    EXPECT_EQ(model().currentBGM(), "bgm002");
}

// The loop count is the number of repeats still to come, not counting the play under way. It goes
// down by one each time a play runs out and the next one starts.
TEST_F(SoundTest, MusicRepeatsNineThousandNineHundredAndNineTimesAfterItsFirstPlay) {
    registerGameSounds();
    bgm("bgm007");
    auto* music = model().soundOf("bgm007");
    EXPECT_EQ(music->loops(), SoundModel::BGM_LOOPS);
    runOut(playbackOf("sounds.bgm007"));
    EXPECT_EQ(sounding(), std::vector<std::string>{"sounds.bgm007"});
    EXPECT_EQ(music->loops(), SoundModel::BGM_LOOPS - 1);

    // A short loop count shows the end: two repeats, then silence.
    registerSound("j01_start1", "sounds.j01");
    auto& jingle = *model().soundOf("j01_start1");
    // Volume 0.5 and two repeats make three plays. Each repeat is a new playback, so the newest id
    // is the jingle's in each round, although the music is still sounding beside it.
    jingle.play(0.5, 2);
    for (int play = 0; play < 3; ++play) {
        EXPECT_TRUE(jingle.isSounding()) << "play " << play;
        runOut(backend.lastPlayback());
    }
    EXPECT_FALSE(jingle.isSounding());
    EXPECT_EQ(startsOf("sounds.j01"), 3);
}

// An effect asked for again while it still sounds: dropped within 100 ms of its last start, cut off
// and started again after that; one that has ended starts again at once.
TEST_F(SoundTest, TheHundredMillisecondRuleOfEffects) {
    struct Case {
        std::int64_t secondAfterMs;
        bool endedBefore;
        int starts;
        bool firstStillSounds;
    };
    // The limit itself belongs to the restart: 99 ms drops the second request, 100 ms cuts off the
    // first playback and starts anew. In the last case the first playback has ended, so 10 ms is
    // no obstacle.
    const Case cases[] = {
        {0, false, 1, true},    {50, false, 1, true},   {99, false, 1, true},
        {100, false, 2, false}, {150, false, 2, false}, {10, true, 2, false},
    };
    registerSound("se03_action", "sounds.se03");
    for (const Case& c : cases) {
        // All cases share one backend, so starts are counted from here and not from zero.
        const int before = startsOf("sounds.se03");
        se("se03_action");
        const auto first = backend.lastPlayback();
        if (c.endedBefore) runOut(first);
        world.advanceMs(c.secondAfterMs);
        se("se03_action");
        SCOPED_TRACE("second request after " + std::to_string(c.secondAfterMs) + " ms");
        EXPECT_EQ(startsOf("sounds.se03") - before, c.starts);
        EXPECT_EQ(backend.playback(first)->playing, c.firstStillSounds);
        EXPECT_EQ(sounding().size(), 1u);
        // Silences the effect for the next case. Its first request can come less than 100 ms after
        // the last start, even at the same clock time, and is played because nothing sounds any
        // more.
        model().soundOf("se03_action")->stop();
    }
}

// The requests come at 0, 50 and 150 ms. The first plays, the second is dropped, and the third
// cuts off the first and plays again, which makes two starts. Another effect and the music do not
// cut it off.
TEST_F(SoundTest, TheThirdRequestCutsTheFirstAndDifferentEffectsSoundTogether) {
    registerGameSounds();
    se("se03_action");
    world.advanceMs(50);
    se("se03_action");
    world.advanceMs(100);
    se("se03_action");
    EXPECT_EQ(startsOf("sounds.se03"), 2);
    se("se02_cancel");
    bgm("bgm007");
    EXPECT_EQ(sounding(), (std::vector<std::string>{"sounds.se03", "sounds.se02", "sounds.bgm007"}));
}

TEST_F(SoundTest, PauseAndResumeOfTheMusic) {
    registerGameSounds();
    bgm("bgm007");
    backend.setPosition(playbackOf("sounds.bgm007"), 2500);
    pause();
    EXPECT_TRUE(sounding().empty());
    // Asking for the paused music leaves it paused; a second pause keeps the position.
    bgm("bgm007");
    pause();
    EXPECT_TRUE(sounding().empty());
    EXPECT_EQ(model().currentBGM(), "bgm007");
    resume();
    ASSERT_EQ(sounding(), std::vector<std::string>{"sounds.bgm007"});
    const auto resumed = playbackOf("sounds.bgm007");
    // Resuming starts a new playback at the position where the pause was made, here 2500 ms, as
    // the first one had started at 0.
    EXPECT_EQ(backend.playback(resumed)->startMs, 2500);
    // A resume while it sounds changes nothing; the loops left go on after the resumed play.
    resume();
    EXPECT_EQ(playbackOf("sounds.bgm007"), resumed);
    // The next repeat begins at 0 again and not at the resume position. One loop is used up by it,
    // so the resume itself has cost none.
    runOut(resumed);
    EXPECT_EQ(backend.playback(playbackOf("sounds.bgm007"))->startMs, 0);
    EXPECT_EQ(model().soundOf("bgm007")->loops(), SoundModel::BGM_LOOPS - 1);
}

TEST_F(SoundTest, StoppingTheMusic) {
    registerGameSounds();
    bgm("bgm007");
    // A stop that names other music is ignored, so a late request for an earlier piece cannot
    // silence the current one.
    stop("bgm002");
    EXPECT_EQ(sounding(), std::vector<std::string>{"sounds.bgm007"});
    EXPECT_EQ(model().currentBGM(), "bgm007");
    stop();
    EXPECT_TRUE(sounding().empty());
    EXPECT_EQ(model().currentBGM(), "");
    // Stopped music starts again from its beginning.
    bgm("bgm007");
    EXPECT_EQ(startsOf("sounds.bgm007"), 2);
    stop("bgm007");
    EXPECT_TRUE(sounding().empty());
}

TEST_F(SoundTest, AKeyWithoutASoundIsSilentButStillEndsThePreviousMusic) {
    registerGameSounds();
    bgm("bgm007");
    // The unknown key still becomes the current music and the old piece ends, although nothing can
    // be played for it. Registering a sound that fails to load is accepted too; just its playing
    // is silent.
    bgm("bgm404");
    se("se404");
    EXPECT_TRUE(sounding().empty());
    EXPECT_EQ(model().currentBGM(), "bgm404");
    // A registered asset that cannot be loaded is silent too.
    backend.failLoading("sounds.missing");
    registerSound("se_missing", "sounds.missing");
    se("se_missing");
    EXPECT_TRUE(sounding().empty());
}

// The second registration wins: both the lookup and the playback use the later asset.
TEST_F(SoundTest, ARegistrationReplacesAnEarlierOneOfTheSameKey) {
    registerSound("bgm008", "sounds.bgm001");
    registerSound("bgm008", "sounds.bgm008");
    bgm("bgm008");
    EXPECT_EQ(sounding(), std::vector<std::string>{"sounds.bgm008"});
    EXPECT_EQ(model().soundOf("bgm008")->path(), "sounds.bgm008");
}

TEST_F(SoundTest, MasterVolumes) {
    registerGameSounds();
    // Set before the effect is asked for, so it is the volume the playback starts with. The music
    // volume further down is changed during the play and reaches the running playback at once.
    model().changeVolumeSE(0.3);
    se("se03_action");
    EXPECT_DOUBLE_EQ(backend.playback(playbackOf("sounds.se03"))->volume, 0.3);
    EXPECT_FALSE(backend.playback(playbackOf("sounds.se03"))->music);

    bgm("bgm007");
    model().changeVolumeBGM(0.9);
    EXPECT_DOUBLE_EQ(backend.playback(playbackOf("sounds.bgm007"))->volume, 0.9);
    // A change while the music is paused is heard from the resume on.
    pause();
    model().changeVolumeBGM(0.2);
    resume();
    EXPECT_DOUBLE_EQ(backend.playback(playbackOf("sounds.bgm007"))->volume, 0.2);
    EXPECT_DOUBLE_EQ(model().masterVolumeBGM(), 0.2);
}

// Covers both directions: what a new model takes from the store, and what a changed model writes
// back.
TEST_F(SoundTest, TheStoreSoundKeepsBothVolumes) {
    struct Case {
        nlohmann::json stored;
        double bgm;
        double se;
    };
    // Missing values, texts and null fall back to 0.5, integers are accepted as numbers, and
    // values outside 0 to 1 are clamped, so 7 becomes 1.0 and -1 becomes 0.0.
    const Case cases[] = {
        {nlohmann::json::object(), 0.5, 0.5},    {{{"bgm", 0}, {"se", 0.0}}, 0.0, 0.0},
        {{{"bgm", 0.25}, {"se", 1}}, 0.25, 1.0}, {{{"bgm", "loud"}, {"se", nullptr}}, 0.5, 0.5},
        {{{"bgm", 7}, {"se", -1}}, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        platform::FakeSoundBackend silent{queue};
        testing_support::TestContext fresh;
        fresh.mapService<SoundBackend>(silent);
        fresh.context->injector().mapSingleton<SoundModel>();
        // The stored data is put in before the model is first asked for. Each case uses its own
        // context, because a model already created would keep the volumes it has.
        fresh.stores.store("sound").data() = c.stored;
        auto& sound = fresh.get<SoundModel>();
        SCOPED_TRACE(c.stored.dump());
        EXPECT_DOUBLE_EQ(sound.masterVolumeBGM(), c.bgm);
        EXPECT_DOUBLE_EQ(sound.masterVolumeSE(), c.se);
    }

    model().changeVolumeBGM(0);
    model().changeVolumeSE(0.75);
    // Changing a volume does not write the store; that happens in saveData, so a caller who wants
    // the volumes kept has to call it.
    EXPECT_EQ(store().flushCount(), 0);
    model().saveData();
    EXPECT_EQ(store().saved(), (nlohmann::json{{"bgm", 0.0}, {"se", 0.75}}));
}

// Both classes just hold constants and refuse to be created. The event types carry the path of
// their class in their text.
TEST(SoundConstants, TheKeyAndAssetClassesAreStatic) {
    EXPECT_THROW(core::sound::SoundConst(), IllegalOperationError);
    EXPECT_THROW(core::sound::SoundLinkage(), IllegalOperationError);
    EXPECT_EQ(core::sound::events::SoundPlayEvent::BGM.str(), "core.sound.events.SoundPlayEvent.bgm");
    EXPECT_EQ(core::sound::events::SoundRegisterEvent::LINKAGE.str(),
              "core.sound.events.SoundRegisterEvent.linkage");
}

}  // namespace
