/*
 * Checks how long the epilogue's captions run, when its skip button works and what it sends on the
 * way home. The record "epilogue_001" separates the two tests: unset, the captions must run to
 * their end, which sets it; set on entry, the button shows and a tap leaves early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/support/NarrativeWorld.h"
#include "platform/display/SliceImage.h"
#include "scenes/epilogue/views/EpilogueView.h"

namespace {

using models::data::TutorialData;
using scenes::epilogue::views::EpilogueView;
using testing_support::NarrativeWorld;

const std::vector<TutorialData> ROWS = {
    TutorialData::make("epilogue_001", "", "一", "next", "epilogue_002"),
    TutorialData::make("epilogue_002", "", "二", "complete", "epilogue_001")};

TEST(EpilogueScene, TheFirstVisitCannotBeSkippedAndRecordsItsEndBeforeGoingHome) {
    NarrativeWorld world;
    world.rows(ROWS);
    auto& epilogue = world.enter<EpilogueView>("epilogue");
    EXPECT_FALSE(epilogue.skipButton()->visible());
    world.run(1);
    world.tapSkip();
    // At 1 + 8.75 = 9.75 s nothing has ended yet, and 0.5 s later it has, so the two captions
    // finish between 9.75 and 10.25 s.
    world.run(8.75);
    EXPECT_EQ(world.sent, (std::vector<std::string>{"scene epilogue"})) << "no sound, no music of its own";
    world.run(0.5);
    EXPECT_EQ(world.sent, (std::vector<std::string>{"scene epilogue", "done epilogue_001", "scene home"}));
    EXPECT_TRUE(world.tutorial().checkComplete("epilogue_001"));
}

TEST(EpilogueScene, ALaterVisitIsSkippedOnceWithNothingRecordedAndTheButtonStaysShown) {
    NarrativeWorld world;
    world.rows({TutorialData::make("epilogue_001", "", "一", "complete", "epilogue_001")});
    world.tutorial().complete("epilogue_001");
    auto& epilogue = world.enter<EpilogueView>("epilogue");
    ASSERT_TRUE(epilogue.skipButton()->visible());
    world.run(4.9);  // the captions end behind the leaving scene
    world.tapSkip();
    // The second tap must add neither another sound nor another change to home.
    world.tapSkip();
    EXPECT_TRUE(epilogue.skipButton()->visible());
    world.run(1);
    EXPECT_EQ(world.sent, (std::vector<std::string>{"scene epilogue", "se se03_action", "scene home"}));
}

}  // namespace
