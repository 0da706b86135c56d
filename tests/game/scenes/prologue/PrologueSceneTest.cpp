/*
 * Plays the prologue's captions in a simulated world and checks their pace, the music's late start
 * and the single change to the opening. A table of caption chains, whole and broken, runs through
 * the same timing test, and the other tests borrow their rows from it. Time is stepped closely
 * around each deadline, since the scene's end, its skip and its music all depend on timers that
 * may overlap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/footer/events/FooterEvent.h"
#include "common/header/events/HeaderEvent.h"
#include "game/support/NarrativeWorld.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"
#include "scenes/opening/views/OpeningView.h"
#include "scenes/prologue/views/PrologueMessageView.h"
#include "scenes/prologue/views/PrologueView.h"

namespace {

using models::data::TutorialData;
using scenes::prologue::views::PrologueMessageView;
using scenes::prologue::views::PrologueView;
using testing_support::NarrativeWorld;

// One chain of rows with the captions it should show in order. An empty string stands for a blank
// caption, which a missing row produces and which takes its full 5 seconds too.
struct Chain {
    const char* name;
    std::vector<TutorialData> rows;
    std::vector<std::string> captions;  // one every 5 s
    bool broken;                        // ends by the error path
};

// Other tests pick the chain with two rows as index 0 and the one with a single row as index 1, so
// new chains belong at the end.
std::vector<Chain> chains() {
    return {
        {"two rows",
         {TutorialData::make("prologue_001", "", "一", "next", "prologue_002"),
          TutorialData::make("prologue_002", "", "二", "complete", "prologue_001")},
         {"一", "二"},
         false},
        {"one row",
         {TutorialData::make("prologue_001", "", "一", "complete", "prologue_001")},
         {"一"},
         false},
        {"a link to a missing row",
         {TutorialData::make("prologue_001", "", "一", "next", "prologue_009")},
         {"一", ""},
         true},
        {"no first row", {}, {""}, true},
        {"an unknown action", {TutorialData::make("prologue_001", "", "一", "jump", "")}, {"一"}, true},
    };
}

std::string caption(const NarrativeWorld& world) {
    const auto* message = world.shown<PrologueMessageView>();
    // Tells an absent view from one that shows a blank caption.
    return message ? message->message()->text() : "(none)";
}

TEST(PrologueScene, EachCaptionTakesFiveSecondsAndTheChainsEndLeadsToTheOpeningOnce) {
    for (const auto& chain : chains()) {
        SCOPED_TRACE(chain.name);
        NarrativeWorld world;
        world.rows(chain.rows);
        world.enter<PrologueView>("prologue");
        for (const auto& expected : chain.captions) {
            // Each pass adds up to 5 seconds: the caption is read in its middle at 2.5, and at
            // 4.75 the scene must not have moved on yet.
            world.run(2.5);
            EXPECT_EQ(caption(world), expected);
            EXPECT_GT(world.showing<PrologueMessageView>().message()->alpha(), 0.9F);
            world.run(2.25);
            EXPECT_EQ(world.count("scene opening"), 0u);
            world.run(0.25);
        }
        world.run(0.25);
        EXPECT_EQ(world.count("scene opening"), 1u);
        // Longer than another caption would take, so a timer left running would show up as a
        // second scene change.
        world.run(6);
        EXPECT_EQ(world.count("scene opening"), 1u);
        EXPECT_FALSE(world.tutorial().checkComplete("prologue_001")) << "the prologue records nothing";
        // Only broken chains may log a caption error, and they must; either way the prologue still
        // leads to the opening.
        const bool loggedError =
            std::any_of(Logger::logs().begin(), Logger::logs().end(),
                        [](const auto& line) { return line.rfind("ERROR: captions:", 0) == 0; });
        EXPECT_EQ(loggedError, chain.broken);
    }
}

TEST(PrologueScene, TakesTheBarsOffAndStartsItsMusicHalfASecondIn) {
    NarrativeWorld world;
    world.rows(chains()[0].rows);
    // Recorded before entry, because the bars are hidden as the scene comes in.
    world.title.record(common::header::events::HeaderEvent::HIDE);
    world.title.record(common::footer::events::FooterEvent::HIDE);
    world.enter<PrologueView>("prologue");
    EXPECT_EQ(world.title.sent, (std::vector<std::string>{"common.header.events.HeaderEvent.hide",
                                                          "common.footer.events.FooterEvent.hide"}));
    // The two steps stop at 0.45 and 0.55 seconds, on either side of the music's start.
    world.run(0.45);
    EXPECT_EQ(world.count("bgm bgm009"), 0u);
    world.run(0.1);
    EXPECT_EQ(world.count("bgm bgm009"), 1u);
}

TEST(PrologueScene, TheSkipButtonSoundsHidesAndLeadsOnOnceEvenWhenTheLastCaptionEndsBehindIt) {
    NarrativeWorld world;
    world.rows(chains()[1].rows);
    auto& prologue = world.enter<PrologueView>("prologue");
    // The only caption would end at 5 seconds, 0.1 after the tap. Running on to 5.4 lets both
    // endings fall due, and just one scene change may come of them.
    world.run(4.9);
    world.tapSkip();
    EXPECT_FALSE(prologue.skipButton()->visible());
    world.tapSkip();
    world.run(0.5);
    EXPECT_EQ(world.count("se se03_action"), 1u);
    EXPECT_EQ(world.count("scene opening"), 1u);
}

TEST(PrologueScene, LeftWithinHalfASecondItsMusicNeverStartsOverTheOpenings) {
    NarrativeWorld world;
    world.rows(chains()[0].rows);
    world.enter<PrologueView>("prologue");
    world.run(0.15);  // the scene change's cover is gone
    world.tapSkip();
    // Runs to 1.65 seconds, well past the half second at which the prologue's music was due, so a
    // start that was not cancelled would be counted.
    world.run(1.5);
    EXPECT_EQ(world.count("scene opening"), 1u);
    EXPECT_EQ(world.shown<PrologueView>(), nullptr);
    EXPECT_EQ(world.count("bgm bgm009"), 0u);
    EXPECT_EQ(world.count("bgm bgm008"), 1u);
}

}  // namespace
