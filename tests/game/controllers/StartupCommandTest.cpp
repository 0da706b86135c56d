/*
 * Starts the main context on fake assets and hand-driven frames to see when the game loop begins
 * and what it sends. A listener on the context's bus notes the address of each update event and
 * how many children the root has at that moment. The order is startup, then settling the assets,
 * then frames; a load that fails ends in a recorded failure and no ticks. The atlas and font
 * factories outlive a single test, so the fixture empties them before and after.
 */
#include <gtest/gtest.h>

#include "Logger.h"
#include "MainContext.h"
#include "StartupFailure.h"
#include "core/texture/BitmapFontFactory.h"
#include "core/texture/TextureFactory.h"
#include "events/GameLoopEvent.h"
#include "game/support/FakeAssets.h"
#include "platform/advert/StandInAdvertSdk.h"
#include "platform/display/DeferredRelease.h"
#include "platform/display/Stage.h"
#include "platform/sound/FakeSoundBackend.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/time/Clock.h"
#include "platform/time/Juggler.h"
#include "platform/time/TimerScheduler.h"

namespace {

// Runs one frame from `depth` calls further down the stack, so that an event made anew on the stack for
// each frame would not lie where the event of a frame run from another depth lay.
[[gnu::noinline]] void frameAtDepth(platform::Stage& stage, int depth) {
    // The volatile writes cannot be dropped, and the one after the call keeps the recursion from
    // becoming a jump, so each level really takes up stack.
    volatile char pad[256];
    pad[0] = static_cast<char>(depth);
    if (depth > 0) {
        frameAtDepth(stage, depth - 1);
    } else {
        stage.dispatchFrame(1.0 / 60);
    }
    pad[1] = pad[0];
}

class StartupTest : public testing::Test {
  protected:
    void SetUp() override {
        // An atlas or font still loaded from an earlier test could spare start-up a request and
        // upset the request counts.
        releaseAssets();
        assets.addAtlas("common", {{"black", 0, 0, 4, 4}});
        assets.addFont("DotGothic24");
        stage->addChild(root);
        // White to begin with, so that the black expected after start-up proves a change.
        stage->setColor(0xFFFFFF);
        // The handler captures this fixture, which is why TearDown takes it off again.
        StartupFailure::installHandler([this](const std::string& reason) { failures.push_back(reason); });
        makeContext();
    }
    void makeContext() {
        // The old context is destroyed before the next one is built on the same root and stage; a
        // test that runs several start-ups calls this once for each.
        context.reset();
        context = std::make_unique<MainContext>(root, *stage);
        // What the scene view's mediator asks for as it registers the sounds and starts the title.
        mapService<platform::SoundBackend>(sound);
        mapService<platform::Juggler>(juggler);
        mapService<platform::Clock>(clock);
        mapService<platform::LocalStoreProvider>(stores);
        mapService<platform::AdvertSdk>(advert);
        context->bus().addListener(events::GameLoopEvent::UPDATE, [this](const framework::Event& event) {
            // Only the address is kept, for comparison; it is not dereferenced later, so the event
            // need not outlive its dispatch.
            updates.push_back(&event);
            childrenAtUpdate.push_back(root->numChildren());
        });
    }
    template <class T, class U>
    void mapService(U& object) {
        // An empty owner combined with a pointer makes a shared_ptr that refers to the fixture's
        // object but never deletes it. The object therefore has to outlive the context, which
        // TearDown resets first.
        context->injector().mapValue<T>(std::shared_ptr<T>(std::shared_ptr<void>(), &object));
    }
    void TearDown() override {
        StartupFailure::installHandler(nullptr);
        context.reset();
        stage.reset();
        // Releases that were put off are carried out once the context and the fixture's hold on
        // the stage are gone, and before the atlas and font are disposed.
        platform::DeferredRelease::drain();
        releaseAssets();
    }
    static void releaseAssets() {
        core::texture::TextureFactory::getInstance("common").dispose();
        core::texture::BitmapFontFactory::getInstance("DotGothic24").dispose();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) stage->dispatchFrame(1.0 / 60);
    }

    // The order of declaration matters: the sound takes the queue of the assets, the timers take
    // the clock and the advert takes the timers, so each must be constructed after what it is
    // given.
    testing_support::FakeAssets assets;
    platform::FakeSoundBackend sound{assets.queue};
    platform::ManualClock clock;
    platform::LocalStoreProvider stores = platform::LocalStoreProvider::inMemory();
    platform::TimerScheduler timers{clock};
    platform::Juggler juggler;
    platform::StandInAdvertSdk advert{timers, {}, [](int) {}};
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<platform::DisplayObjectContainer> root =
        std::make_shared<platform::DisplayObjectContainer>();
    std::unique_ptr<MainContext> context;
    std::vector<const framework::Event*> updates;
    std::vector<std::size_t> childrenAtUpdate;
    std::vector<std::string> failures;
};

TEST_F(StartupTest, TheGameLoopStartsOnceWithTheSceneViewAndSendsOneReusedUpdatePerFrame) {
    Logger::clearLogs();
    context->startup();
    frames(2);
    EXPECT_TRUE(updates.empty()) << "no tick before the atlas and the font are loaded";
    EXPECT_EQ(root->numChildren(), 0u);

    assets.settle();
    EXPECT_EQ(stage->color(), 0x000000u);
    EXPECT_EQ(root->numChildren(), 1u);
    frames(3);
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates[0], updates[2]) << "the same event object every tick";
    // One child at the very first tick shows that the scene view was on the root before the loop
    // sent anything.
    EXPECT_EQ(childrenAtUpdate, (std::vector<std::size_t>{1, 1, 1}));

    // The start-up command is one-shot: a second notice loads nothing and starts no second loop.
    context->dispatch(framework::BasicEvent(framework::Context::STARTUP_COMPLETE));
    assets.settle();
    frames(1);
    // Three ticks from before plus one; a second loop would have made it five.
    EXPECT_EQ(updates.size(), 4u);
    EXPECT_EQ(root->numChildren(), 1u);
    EXPECT_EQ(assets.loader.requestCount("common.atf"), 1);
    EXPECT_EQ(assets.loader.requestCount("fonts/DotGothic24.png"), 1);
    EXPECT_TRUE(failures.empty());

    const auto& logs = Logger::logs();
    for (const char* line : {"INFO: load complete - common.atf", "INFO: load complete - common.xml",
                             "INFO: load complete - DotGothic24.png", "INFO: load complete - DotGothic24.fnt",
                             "INFO: load complete - DotGothic24"}) {
        EXPECT_NE(std::find(logs.begin(), logs.end(), line), logs.end()) << line;
    }
}

TEST_F(StartupTest, EveryTickSendsTheOneEventThatLivesForTheRun) {
    context->startup();
    assets.settle();
    for (const int depth : {0, 3, 7}) frameAtDepth(*stage, depth);
    ASSERT_EQ(updates.size(), 3u);
    EXPECT_EQ(updates[0], updates[1]);
    EXPECT_EQ(updates[0], updates[2]);
}

TEST_F(StartupTest, AMissingCommonAtlasOrFontStopsTheStartAsAFatalFailure) {
    struct Case {
        const char* failingFile;
        int failures;
        const char* reason;
    };
    // A single failed request is enough for the font to be reported, while the atlas file is made
    // to fail four times so that repeated requests fail as well.
    for (const Case& c : {Case{"common.xml", 4, "the atlas common could not be loaded"},
                          Case{"fonts/DotGothic24.fnt", 1, "the font DotGothic24 could not be loaded"}}) {
        // Each case needs unloaded assets and a context of its own, because the start-up command
        // runs only once per context.
        releaseAssets();
        failures.clear();
        Logger::clearLogs();
        makeContext();
        assets.loader.failNext(c.failingFile, c.failures);
        context->startup();
        assets.settle();
        frames(1);
        EXPECT_EQ(failures, std::vector<std::string>{c.reason});
        EXPECT_EQ(Logger::logs().back(), std::string("FATAL: ") + c.reason);
        EXPECT_EQ(root->numChildren(), 0u);
        EXPECT_TRUE(updates.empty());
    }
}

}  // namespace
