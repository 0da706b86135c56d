/*
 * Plays the interlude's captions in a simulated narrative world and checks when the scene ends,
 * what it records and that it cannot be cut short. Rows are given to the world first, then the
 * view is entered and time is run in steps that stop just before and just after the expected end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/support/NarrativeWorld.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"
#include "scenes/interlude/views/InterludeMessageView.h"
#include "scenes/interlude/views/InterludeView.h"

namespace {

using models::data::TutorialData;
using scenes::interlude::views::InterludeMessageView;
using scenes::interlude::views::InterludeView;
using testing_support::NarrativeWorld;

TEST(InterludeScene, ItsEndRecordsTheLastRowsIdBeforeGoingHomeSoThatItComesOnlyOnce) {
    struct Case {
        const char* name;
        std::vector<TutorialData> rows;
        double seconds;
    };
    // Both cases last 10 seconds, two captions of 5 seconds: the link to the absent row still
    // takes its turn, and the scene then ends and records its id like a whole chain.
    const std::vector<Case> cases = {
        {"two rows",
         {TutorialData::make("interlude_001", "", "一", "next", "interlude_002"),
          TutorialData::make("interlude_002", "", "二", "complete", "interlude_001")},
         10},
        {"a chain broken off by a missing row",
         {TutorialData::make("interlude_001", "", "一", "next", "interlude_009")},
         10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NarrativeWorld world;
        world.rows(c.rows);
        // Made ready first, so that the closing check can show the ready mark being taken away.
        world.tutorial().ready("interlude_001");
        world.enter<InterludeView>("interlude");
        world.run(c.seconds - 0.25);
        EXPECT_EQ(world.sent, (std::vector<std::string>{"scene interlude"})) << "no music of its own";
        world.run(0.5);
        EXPECT_EQ(world.sent,
                  (std::vector<std::string>{"scene interlude", "done interlude_001", "scene home"}));
        EXPECT_TRUE(world.tutorial().checkComplete("interlude_001"));
        EXPECT_FALSE(world.tutorial().checkReady("interlude_001"));
    }
}

// The only caption ends at 5 seconds. Taps after 1 second change nothing at 4.5, and the scene has
// gone home by 5.25.
TEST(InterludeScene, CannotBeLeftBeforeItsLastCaptionHasFadedOut) {
    NarrativeWorld world;
    world.rows({TutorialData::make("interlude_001", "", "一", "complete", "interlude_001")});
    auto& interlude = world.enter<InterludeView>("interlude");
    EXPECT_FALSE(interlude.skipButton()->visible());
    world.run(1);
    world.tapSkip();
    world.tapScript();
    world.run(3.5);
    EXPECT_EQ(world.showing<InterludeMessageView>().message()->text(), "一");
    EXPECT_EQ(world.sent, (std::vector<std::string>{"scene interlude"}));
    world.run(0.75);
    EXPECT_EQ(world.count("scene home"), 1u);
}

}  // namespace
