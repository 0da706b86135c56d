/*
 * Drives the tutorial runner through the event bus and compares its answers, in order, with a list
 * of strings. Each send dispatches a TutorialEvent that the command map hands to TutorialCommand,
 * and the fixture's listeners append what comes back to one shared vector. Delays run on the test
 * context's clock, so a test moves time forward itself. The last test skips the events and checks
 * which flags restoreData derives from a stored document.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tutorial/controllers/TutorialCommand.h"
#include "common/tutorial/events/TutorialDisplayEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/events/TutorialResponseEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "game/support/TestContext.h"
#include "models/TutorialDataModel.h"
#include "scenes/story/events/StoryAreaChangeEvent.h"

namespace {

using common::tutorial::events::TutorialDisplayEvent;
using common::tutorial::events::TutorialEvent;
using common::tutorial::events::TutorialResponseEvent;
using common::tutorial::models::TutorialModel;
using models::data::TutorialData;

// Records every answer of the runner, in order, as "type id".
struct TutorialFixture : ::testing::Test {
    testing_support::TestContext game;
    std::vector<std::string> heard;

    void SetUp() override {
        auto& injector = game.context->injector();
        injector.mapSingleton<models::TutorialDataModel>();
        injector.mapSingleton<TutorialModel>();
        for (const auto type :
             {TutorialEvent::READY, TutorialEvent::START, TutorialEvent::NEXT, TutorialEvent::COMPLETE}) {
            game.context->commandMap()
                .mapEvent<common::tutorial::controllers::TutorialCommand, TutorialEvent>(type);
        }
        // The s_ rows form one script: a spoken line, a sound line with a 500 ms delay, a sound
        // line with none, a spoken line, an area line and a closing line. The row "broken" names a
        // next id that has no row.
        game.get<models::TutorialDataModel>().setDataList({
            TutorialData::make("s_001", "chara_101_00", "ようこそ", "next", "s_002"),
            TutorialData::make("s_002", "", "se:se01_get:500", "next", "s_003"),
            TutorialData::make("s_003", "", "se:se02_cancel", "next", "s_004"),
            TutorialData::make("s_004", "chara_101_01", "つぎへ", "next", "s_005"),
            TutorialData::make("s_005", "", "area:forest:100:200", "next", "s_006"),
            TutorialData::make("s_006", "", "おわり", "complete", "s_done"),
            TutorialData::make("broken", "", "あ", "next", "nowhere"),
        });
        game.get<TutorialModel>().restoreData();
        listen<TutorialResponseEvent>(TutorialResponseEvent::START, "start");
        listen<TutorialResponseEvent>(TutorialResponseEvent::NEXT, "next");
        listen<TutorialResponseEvent>(TutorialResponseEvent::COMPLETE, "complete");
        // This hears the request to complete, including one a test sends itself, while "complete"
        // above records the runner's answer. The two prefixes keep them apart in the list.
        listen<TutorialEvent>(TutorialEvent::COMPLETE, "completeRequest");
        game.context->bus().addListener(TutorialDisplayEvent::HIDE,
                                        [this](const auto&) { heard.push_back("hide"); });
        game.context->bus().addListener(TutorialDisplayEvent::SKIP,
                                        [this](const auto&) { heard.push_back("skip"); });
        game.context->bus().addListener(
            core::sound::events::SoundPlayEvent::SE, [this](const framework::Event& e) {
                heard.push_back("se " + static_cast<const core::sound::events::SoundPlayEvent&>(e).name());
            });
        game.context->bus().addListener(
            scenes::story::events::StoryAreaChangeEvent::START, [this](const auto& e) {
                heard.push_back("area " +
                                static_cast<const scenes::story::events::StoryAreaChangeEvent&>(e).data().id);
            });
    }
    template <class E>
    void listen(framework::EventType type, std::string name) {
        // The cast is unchecked, so E has to be the class that is really dispatched under this
        // type.
        game.context->bus().addListener(type, [this, name](const framework::Event& event) {
            heard.push_back(name + " " + static_cast<const E&>(event).id());
        });
    }
    void send(framework::EventType type, const std::string& id, bool isForce = false) {
        game.dispatch(TutorialEvent(type, id, isForce));
    }
    TutorialModel& model() { return game.get<TutorialModel>(); }
    const nlohmann::json& store() { return game.stores.store("tutorial").data(); }
};

TEST_F(TutorialFixture, FlagsMoveFromReadyToCompleteAndCompletionIsFinal) {
    send(TutorialEvent::READY, "fever000");
    EXPECT_TRUE(model().checkReady("fever000"));
    send(TutorialEvent::COMPLETE, "fever000");
    EXPECT_FALSE(model().checkReady("fever000"));
    EXPECT_TRUE(model().checkComplete("fever000"));
    // store() returns const json, where operator[] needs the key to exist, so the entry is
    // expected to stay in the document with a null value instead of being erased.
    EXPECT_TRUE(store()["ready"]["fever000"].is_null());
    send(TutorialEvent::READY, "fever000");
    EXPECT_FALSE(model().checkReady("fever000"));
    EXPECT_EQ(heard, (std::vector<std::string>{"completeRequest fever000"}));
}

TEST_F(TutorialFixture, StartOfACompleteScriptOpensNothingUnlessForced) {
    send(TutorialEvent::COMPLETE, "s_001");
    heard.clear();
    send(TutorialEvent::START, "s_001");
    // The refused start still sends a completion request, with an empty id, which is why a space
    // ends the string. The request sent by the test itself was cleared above.
    EXPECT_EQ(heard, (std::vector<std::string>{"completeRequest "}));
    heard.clear();
    send(TutorialEvent::START, "s_001", true);
    EXPECT_EQ(heard, (std::vector<std::string>{"start s_001"}));
    // Force does not help an id that has no row: the run started before stays the current one.
    send(TutorialEvent::START, "missing", true);
    EXPECT_EQ(model().startId(), "s_001");
}

TEST_F(TutorialFixture, SoundLinesWaitOnTheWallClockAndAreaLinesGoToTheStory) {
    send(TutorialEvent::START, "s_001");
    send(TutorialEvent::NEXT, "s_002");
    // A sound line plays its sound but gives no "next" answer, so nothing is recorded for s_002
    // itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"start s_001", "se se01_get"}));
    game.advanceMs(499);
    EXPECT_EQ(heard.size(), 2u);
    game.advanceMs(1);  // 500 ms: the next sound line, which has no delay
    // Passes no time but runs the clock once more, for the step from s_003 to s_004 that is due at
    // once.
    game.advanceMs(0);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"start s_001", "se se01_get", "se se02_cancel", "next s_004"}));
    send(TutorialEvent::NEXT, "s_005");
    EXPECT_EQ(heard.back(), "area s_005");
    // The overlay is told to hide before the story gets the area change, so the order of the last
    // two entries matters.
    EXPECT_EQ(heard[heard.size() - 2], "hide");
}

TEST_F(TutorialFixture, AMissingNextLineClosesTheOverlayAndReportsTheStartedScript) {
    send(TutorialEvent::START, "broken");
    send(TutorialEvent::NEXT, "nowhere");
    // The completion carries "broken", the id the run was started with, and not the id that could
    // not be found.
    EXPECT_EQ(heard, (std::vector<std::string>{"start broken", "skip", "complete broken"}));
}

TEST_F(TutorialFixture, ASkippedOverlayCancelsItsPendingSoundDelay) {
    send(TutorialEvent::START, "s_001");
    send(TutorialEvent::NEXT, "s_002");
    model().closeRun(model().runId());
    // Twice the 500 ms delay of s_002, so a timer that survived the closing would have played
    // se02_cancel by now.
    game.advanceMs(1000);
    EXPECT_EQ(heard, (std::vector<std::string>{"start s_001", "se se01_get"}));
}

// A store saved between a lesson step's completion and the readying of the next step: the restore
// readies that next step, as the completion would have, and leaves every other state as it was.
TEST_F(TutorialFixture, TheRestoreReadiesTheLessonStepAfterACompleteOneWhenNeitherFlagIsStored) {
    struct Case {
        nlohmann::json stored;
        std::vector<std::string> readyAfter;
    };
    // The steps follow one another as stage01_001, stage01_101, fever001, stage01_201, and the
    // first one after a complete step becomes ready. With stage01_001 and stage01_101 complete,
    // that is fever001. A next step already stored as ready stays so, the end of the chain readies
    // nothing, and opening_001 alone readies none of the three.
    const std::vector<Case> cases = {
        {{{"complete", {{"opening_001", true}, {"stage01_001", true}}}, {"ready", nlohmann::json::object()}},
         {"stage01_101"}},
        {{{"complete", {{"stage01_001", true}, {"stage01_101", true}}}}, {"fever001"}},
        {{{"complete", {{"stage01_001", true}, {"stage01_101", true}, {"fever001", true}}}}, {"stage01_201"}},
        {{{"complete", {{"stage01_001", true}}}, {"ready", {{"stage01_101", true}}}}, {"stage01_101"}},
        {{{"complete",
           {{"stage01_001", true}, {"stage01_101", true}, {"fever001", true}, {"stage01_201", true}}}},
         {}},
        {{{"complete", {{"opening_001", true}}}}, {}},
    };
    for (const auto& c : cases) {
        // One model serves all cases, so the restore also has to drop the flags of the case
        // before: the third leaves stage01_201 ready, and the fourth expects stage01_101 alone.
        game.stores.store("tutorial").data() = c.stored;
        model().restoreData();
        std::vector<std::string> ready;
        for (const char* id : {"stage01_101", "fever001", "stage01_201"}) {
            if (model().checkReady(id)) ready.push_back(id);
        }
        EXPECT_EQ(ready, c.readyAfter) << c.stored.dump();
    }
}

}  // namespace
