/*
 * Drives the home screen's menu in a simulated world and checks which faces its two buttons show,
 * when they take touches, what a tap sends and how the cool-down counts down. A test enters the
 * home screen from a save state it chooses, then dispatches events, taps or moves the clock, and
 * compares the view or the world's log of sent events. The log is emptied after entry, so an
 * expected list holds only what the test itself caused. The text of the wait line is also checked
 * on its own, without a world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/achievement/events/AchievementEvent.h"
#include "common/dialogue/event/DialogueEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/ui/ImageNumber2.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "game/support/HomeScreenWorld.h"
#include "platform/text/TextField.h"
#include "popup/book/events/BookEvent.h"
#include "popup/gate/events/GateEvent.h"
#include "scenes/home/events/MenuButtonEvent.h"
#include "scenes/home/views/CountdownText.h"
#include "scenes/home/views/MenuView.h"

namespace {

using common::tutorial::events::TutorialEvent;
using scenes::home::views::MenuView;
using Json = nlohmann::json;
using Lines = std::vector<std::string>;

// The world is built anew for each test, and its recorders have to be in place before the home
// screen is entered. A skip in SetUp also keeps the test body from running, so no body meets a
// null world when the assets are missing.
struct Menu : ::testing::Test {
    void SetUp() override {
        if (!testing_support::HomeScreenWorld::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
        world = std::make_unique<testing_support::HomeScreenWorld>();
        // The extra function puts a detail behind the event's type in the log, as in
        // "core.sound.events.SoundPlayEvent.se se03_action". The gate and book events are recorded
        // without one and appear as the bare type.
        world->record(core::sound::events::SoundPlayEvent::SE, [](const framework::Event& event) {
            return static_cast<const core::sound::events::SoundPlayEvent&>(event).name();
        });
        world->record(popup::gate::events::GateEvent::OPEN);
        world->record(popup::book::events::BookEvent::OPEN);
        world->record(common::dialogue::event::DialogueEvent::OPEN, [](const framework::Event& event) {
            return static_cast<const common::dialogue::event::DialogueEvent&>(event).title();
        });
    }
    // Restores a save at level 1 with the given EXP and completed tutorial ids, then enters the
    // home screen. The cool-down's end is stored as an absolute time in milliseconds on the manual
    // clock, so coolSeconds counts from the present; the default of 0 makes it end right now,
    // which leaves no countdown.
    void enter(std::int64_t exp, const Json& complete, std::int64_t coolSeconds = 0) {
        const std::int64_t now = world->shell.app.manualClock()->epochMs();
        world->restore(
            {{"exp", {{"level", 1}, {"current", exp}}}, {"cool_adventure", now + coolSeconds * 1000}},
            {{"complete", complete}});
        world->enter();
        // Entering sends events of its own, which would otherwise stand in front of the ones a
        // test expects.
        world->sent.clear();
    }
    MenuView& menu() { return world->home->menuView(); }
    std::string face(const platform::SliceImage& button) {
        return testing_support::HomeScreenWorld::faceOf(
            button, {"btn_adventure", "btn_adventure_gray", "btn_book", "btn_book_gray"});
    }
    // The two digits a countdown number shows.
    static int shown(const common::ui::ImageNumber2& number) {
        // A digit is read back from where its region lies in the strip of 24 pixel wide digits: a
        // region 144 pixels from the strip's left edge is a 6.
        const auto strip = core::texture::TextureFactory::getInstance("home").getRegion("digit_countdown");
        const auto digit = [&](int i) {
            return static_cast<int>((number.image(i).region().x - strip.x) / 24);
        };
        // Image 0 holds the tens and image 1 the units.
        return digit(0) * 10 + digit(1);
    }

    std::unique_ptr<testing_support::HomeScreenWorld> world;
};

// Face and touch are separate states: the tutorial decides the face, while a full EXP bar only
// stops the touches. The third case therefore expects the unlocked faces on buttons that cannot be
// tapped.
TEST_F(Menu, ButtonsAreLockedUntilTheHomeTutorialIsThroughAndOffWhileTheBarIsFull) {
    struct Case {
        const char* what;
        std::int64_t exp;
        Json complete;
        const char *adventure, *book;
        bool touchable;
    };
    const std::vector<Case> cases = {
        {"before the home tutorial", 10, Json::object(), "btn_adventure_gray", "btn_book_gray", false},
        {"after it", 10, {{"stage01_201", true}}, "btn_adventure", "btn_book", true},
        {"after it with a full bar", 100, {{"stage01_201", true}}, "btn_adventure", "btn_book", false},
    };
    for (const Case& c : cases) {
        enter(c.exp, c.complete);
        EXPECT_EQ(face(*menu().adventureButton()), c.adventure) << c.what;
        EXPECT_EQ(face(*menu().bookButton()), c.book) << c.what;
        EXPECT_EQ(menu().adventureButton()->touchable(), c.touchable) << c.what;
        EXPECT_EQ(menu().bookButton()->touchable(), c.touchable) << c.what;
        // Ends this case's home screen, so that the next pass can restore another save and enter
        // again.
        world->leave();
    }
}

TEST_F(Menu, TheTutorialUnlocksTheButtonsStepByStep) {
    enter(10, Json::object());
    // This step alone leaves the menu off; the next one unlocks the expedition button and brings
    // the arrow, and only "stage01_201" unlocks the book and turns the whole menu on.
    world->dispatch(TutorialEvent(TutorialEvent::COMPLETE, "fever000"));
    EXPECT_FALSE(menu().touchable());
    world->dispatch(TutorialEvent(TutorialEvent::COMPLETE, "expedition000"));
    EXPECT_EQ(face(*menu().adventureButton()), "btn_adventure");
    EXPECT_EQ(face(*menu().bookButton()), "btn_book_gray");
    EXPECT_TRUE(menu().arrow().image()->isOnStage());
    world->dispatch(TutorialEvent(TutorialEvent::COMPLETE, "stage01_201"));
    EXPECT_TRUE(menu().touchable());
    EXPECT_EQ(face(*menu().bookButton()), "btn_book");
    EXPECT_TRUE(menu().bookButton()->touchable());

    // The home screen's gating changes what takes touches, never the faces.
    world->dispatch(scenes::home::events::MenuButtonEvent(scenes::home::events::MenuButtonEvent::DISABLE));
    EXPECT_FALSE(menu().adventureButton()->touchable());
    EXPECT_EQ(face(*menu().adventureButton()), "btn_adventure");
    world->dispatch(scenes::home::events::MenuButtonEvent(scenes::home::events::MenuButtonEvent::ENABLE));
    EXPECT_TRUE(menu().bookButton()->touchable());

    world->tap(*menu().adventureButton());
    EXPECT_FALSE(menu().arrow().image()->isOnStage()) << "a tap on the expedition button hides the arrow";
}

TEST_F(Menu, TheGateCountdownRunsInTheBalloonAndTheWaitDialogueUntilTheGateOpens) {
    // 3723 seconds are 62 minutes (3720 seconds) and 3 seconds; hours are not split off, so the
    // minutes run past 59.
    enter(10, {{"stage01_201", true}}, 3723);
    EXPECT_TRUE(menu().balloon()->visible());
    EXPECT_EQ(shown(menu().minutes()), 62);
    EXPECT_EQ(shown(menu().seconds()), 3);

    std::shared_ptr<platform::DisplayObjectContainer> body;
    // The log keeps only the dialogue's title, so a listener of its own catches the body. Holding
    // the body also keeps its text field alive for the raw pointer read below.
    world->shell.context->bus().addListener(
        common::dialogue::event::DialogueEvent::OPEN, [&](const framework::Event& event) {
            body = static_cast<const common::dialogue::event::DialogueEvent&>(event).body();
        });
    world->tap(*menu().adventureButton());
    ASSERT_EQ(world->sent,
              (Lines{"core.sound.events.SoundPlayEvent.se se03_action",
                     "common.dialogue.event.DialogueEvent.open 一定時間は「ゲートの狭間」を使用できません"}));
    world->ticks(1);
    const auto* text = dynamic_cast<const platform::TextField*>(body->getChildAt(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "使用可能まであと 62:03");

    // The clock moves by exactly the whole cool-down. The same text field is read again, which
    // shows that a dialogue already open follows the countdown to zero while the balloon and its
    // digits disappear.
    world->shell.app.manualClock()->advanceMs(3723 * 1000);
    world->ticks(1);
    EXPECT_EQ(text->text(), "使用可能まであと 00:00");
    EXPECT_FALSE(menu().balloon()->visible());
    EXPECT_FALSE(menu().minutes().visible());
}

// No cool-down is passed, so the tap goes to the gate instead of the wait dialogue. The sound
// comes before the window in both pairs of the expected list.
TEST_F(Menu, AfterTheCoolDownTheExpeditionButtonOpensTheGateAndTheBookButtonTheBook) {
    enter(10, {{"stage01_201", true}});
    EXPECT_FALSE(menu().balloon()->visible());
    world->tap(*menu().adventureButton());
    // The gate's window lies over the menu until it is closed.
    world->shell.dispatch(popup::gate::events::GateEvent(popup::gate::events::GateEvent::CLOSE));
    world->tap(*menu().bookButton());
    EXPECT_EQ(world->sent,
              (Lines{"core.sound.events.SoundPlayEvent.se se03_action", "popup.gate.events.GateEvent.open",
                     "core.sound.events.SoundPlayEvent.se se03_action", "popup.book.events.BookEvent.open"}));
}

TEST_F(Menu, AnUnlockedAchievementPopsTheAttentionIconInOnce) {
    enter(10, {{"stage01_201", true}});
    const auto& icon = menu().bookAttentionIcon();
    EXPECT_FALSE(icon->visible());
    world->dispatch(
        common::achievement::events::AchievementEvent(common::achievement::events::AchievementEvent::UNLOCK));
    EXPECT_TRUE(icon->visible());
    // The icon appears at scale 4 and shrinks to its resting scale of 2 within 0.6 seconds. A
    // replay would put it back to 4 at once, which is why the second unlock is checked without
    // letting time pass.
    EXPECT_FLOAT_EQ(icon->scaleX(), 4);
    world->shell.run(0.6);
    EXPECT_FLOAT_EQ(icon->scaleX(), 2);
    EXPECT_FLOAT_EQ(icon->alpha(), 1);
    world->dispatch(
        common::achievement::events::AchievementEvent(common::achievement::events::AchievementEvent::UNLOCK));
    EXPECT_FLOAT_EQ(icon->scaleX(), 2) << "a second unlock does not replay the pop-in";
}

// The minutes are cut to their last two digits: 100 * 60 + 5 = 6005 seconds are 100 minutes and 5
// seconds, shown as 00:05.
TEST(WaitLine, WholeSecondsAsMinutesAndSecondsKeepingTheLastTwoDigitsOfTheMinutes) {
    EXPECT_EQ(scenes::home::views::waitLine(3723), "使用可能まであと 62:03");
    EXPECT_EQ(scenes::home::views::waitLine(0), "使用可能まであと 00:00");
    EXPECT_EQ(scenes::home::views::waitLine(100 * 60 + 5), "使用可能まであと 00:05");
}

}  // namespace
