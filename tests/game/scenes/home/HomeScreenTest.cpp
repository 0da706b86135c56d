/*
 * Checks what the home screen sends and which controls it opens or closes, for given save data.
 * The fixture listens on the event bus and writes each noted notice into sent as a short line; a
 * test restores a save, enters, dispatches an event if needed and compares the lines in exact
 * order. The save has to be restored before entering, because the level, the EXP and the script
 * flags decide which branch the entry takes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/footer/events/FooterEvent.h"
#include "common/header/events/ConfigButtonEvent.h"
#include "common/header/events/HeaderEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "events/FeverItemEvent.h"
#include "events/GameDataEvent.h"
#include "events/LoginBonusEvent.h"
#include "game/support/HomeScreenWorld.h"
#include "scenes/cage/events/FirstCaptureEvent.h"
#include "scenes/home/events/BossEvent.h"
#include "scenes/home/events/CageButtonEvent.h"
#include "scenes/home/events/FeverEvent.h"
#include "scenes/home/events/FieldNameEvent.h"
#include "scenes/home/events/HomeEvent.h"
#include "scenes/home/events/MenuButtonEvent.h"
#include "scenes/home/events/MessageEvent.h"
#include "scenes/home/events/PlayerAttackEvent.h"
#include "scenes/home/views/FieldView.h"
#include "scenes/home/views/HomeMediator.h"
#include "scenes/home/views/MessageView.h"

namespace {

using common::tutorial::events::TutorialEvent;
using namespace scenes::home::events;
using Json = nlohmann::json;
using Lines = std::vector<std::string>;

// Short names of the notices the home screen sends, so the tables read as the player's story. The login
// bonus check is answered within its own sending, so what its answer starts is noted before it.
struct HomeScreen : ::testing::Test {
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so no test reaches the world
        // while it is still null.
        if (!testing_support::HomeScreenWorld::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
        world = std::make_unique<testing_support::HomeScreenWorld>();
        note(core::sound::events::SoundPlayEvent::BGM, "bgm", [](const framework::Event& event) {
            return static_cast<const core::sound::events::SoundPlayEvent&>(event).name();
        });
        note(common::indicator::events::IndicatorEvent::COMPLETE, "indicator off");
        note(common::footer::events::FooterEvent::SHOW, "footer");
        note(common::header::events::HeaderEvent::SHOW, "header");
        const auto id = [](const framework::Event& event) {
            return static_cast<const TutorialEvent&>(event).id();
        };
        note(TutorialEvent::START, "start", id);
        note(TutorialEvent::READY, "ready", id);
        note(::events::LoginBonusEvent::CHECK, "login check");
        note(FieldNameEvent::SHOW, "field name");
        note(BossEvent::APPEAR, "boss");
        note(MenuButtonEvent::ENABLE, "menu on");
        note(MenuButtonEvent::DISABLE, "menu off");
        note(CageButtonEvent::ENABLE, "cage on");
        note(CageButtonEvent::DISABLE, "cage off");
        note(common::header::events::ConfigButtonEvent::ENABLE, "config on");
        note(common::header::events::ConfigButtonEvent::DISABLE, "config off");
        note(::events::FeverItemEvent::ADD, "fever item");
        note(scenes::cage::events::FirstCaptureEvent::SUSPEND, "suspend banners");
        note(::events::GameDataEvent::SAVE, "save");
        note(HomeEvent::FINALIZE, "finalize");
    }
    void note(framework::EventType type, std::string name,
              std::function<std::string(const framework::Event&)> describe = {}) {
        // name and describe are captured by value because the listener lives on after this call.
        // With a describer the line is the name, a space and the detail, such as "start
        // stage01_001"; without one it is the name alone.
        world->shell.context->bus().addListener(type, [this, name, describe](const framework::Event& event) {
            sent.push_back(describe ? name + " " + describe(event) : name);
        });
    }
    // Enters with the EXP within the level and the script flags given; forgets the entry's notices
    // before the script branch unless `all`.
    void enter(std::int64_t exp, const Json& ready, const Json& complete, int level = 1) {
        // The order matters: restore first, so the entry sees the new save, then clear, so that
        // sent holds this entry's notices and nothing from the restore or an earlier visit.
        world->restore({{"exp", {{"level", level}, {"current", exp}}}},
                       {{"ready", ready}, {"complete", complete}});
        sent.clear();
        world->enter();
    }
    // The header is the last notice before the script branch, so the lines after it are the
    // branch's own: footer, header, field name gives just field name. With no header noted, all
    // lines are returned and the failing comparison shows them.
    Lines afterBars() const {
        const auto header = std::find(sent.begin(), sent.end(), "header");
        return header == sent.end() ? sent : Lines(header + 1, sent.end());
    }

    Lines sent;  // outlives the world, whose leaving is still noted
    // Keep this after sent: members are destroyed in reverse order, so the world goes first and
    // its listeners still have a list to write to.
    std::unique_ptr<testing_support::HomeScreenWorld> world;
};

TEST_F(HomeScreen, EntryPlaysTheFieldMusicShowsTheBarsAndStartsTheLevelsFirstScript) {
    enter(0, Json::object(), Json::object());
    // What the scene's loading sent before the screen was shown is left out.
    const auto music = std::find(sent.begin(), sent.end(), "bgm bgm003");
    // If the music was never played, the search ends at sent.end() and an empty list is compared,
    // which fails as it should.
    EXPECT_EQ(Lines(music, sent.end()),
              (Lines{"bgm bgm003", "indicator off", "footer", "header", "start stage01_001"}));
}

TEST_F(HomeScreen, EntryScriptBranches) {
    struct Case {
        const char* what;
        std::int64_t exp;
        Json ready, complete;
        Lines expected;
    };
    const Json done201 = {{"stage01_201", true}};
    // The cases pin how the flags rank. A completed stage01_201 leads to the banner, with the boss
    // in place of the login check when the bar is full at 100. A ready stage01_201 starts that
    // script. A ready stage01_101 starts only from 20 EXP: 19 gives just the banner, while 20 and
    // 21 start it, so the test is "at least" and not "equal".
    const std::vector<Case> cases = {
        {"the tutorial is through: the login bonus check, whose answer shows the banner",
         10,
         Json::object(),
         {{"stage01_201", true}, {"stage01_001", true}},
         {"field name", "login check"}},
        {"the tutorial is through with a full bar: the banner and the boss",
         100,
         Json::object(),
         done201,
         {"field name", "boss"}},
        {"the cage tutorial waits", 10, {{"stage01_201", true}}, Json::object(), {"start stage01_201"}},
        {"the fever tutorial waits, EXP exactly 20",
         20,
         {{"stage01_101", true}},
         {{"stage01_001", true}},
         {"start stage01_101"}},
        {"the fever tutorial waits, EXP past 20 (a relaunched game)",
         21,
         {{"stage01_101", true}},
         {{"stage01_001", true}},
         {"start stage01_101"}},
        {"the fever tutorial waits, EXP below 20",
         19,
         {{"stage01_101", true}},
         {{"stage01_001", true}},
         {"field name"}},
        {"the level's first script is done", 0, Json::object(), {{"stage01_001", true}}, {"field name"}},
    };
    for (const Case& c : cases) {
        enter(c.exp, c.ready, c.complete);
        EXPECT_EQ(afterBars(), c.expected) << c.what;
        // Leaving ends the visit, so the next case goes through a whole entry again with its own
        // save.
        world->leave();
    }
}

TEST_F(HomeScreen, TheLevelScriptIdUsesTheRowsOwnLevelAsTwoDigits) {
    // The level is padded to two digits: 1 becomes 01, while 12 stays as it is.
    EXPECT_EQ(scenes::home::views::HomeMediator::levelScriptId(1), "stage01_001");
    EXPECT_EQ(scenes::home::views::HomeMediator::levelScriptId(12), "stage12_001");
    enter(0, Json::object(), {{"stage01_201", true}}, 2);
    // Level 2's own first script is not yet complete, so it starts although stage01_201 is. It
    // stands before the login check because the answer to the check starts it while the check is
    // still being delivered.
    EXPECT_EQ(afterBars(), (Lines{"start stage02_001", "login check"}));
}

TEST_F(HomeScreen, ScriptCompletions) {
    struct Case {
        const char* id;
        Lines expected;
    };
    // The completions are dispatched one after another within a single visit, so a row may build
    // on the rows above it. Finishing one tutorial makes the next ready: stage01_001 leads to
    // stage01_101, and that to fever001. An id the screen has no step for, or an empty one, must
    // send nothing.
    const std::vector<Case> cases = {
        {"stage01_001", {"field name", "ready stage01_101"}},
        {"stage01_101", {"fever item", "field name", "login check", "ready fever001"}},
        {"fever001", {"config on"}},
        {"stage05_001", {}},
        {"", {}},
    };
    enter(0, {{"stage01_101", true}}, {{"stage01_001", true}});
    for (const Case& c : cases) {
        // Cleared for each row, so the lines compared come from this completion alone.
        sent.clear();
        world->dispatch(TutorialEvent(TutorialEvent::COMPLETE, c.id));
        EXPECT_EQ(sent, c.expected) << c.id;
    }
}

TEST_F(HomeScreen, ScriptStepsTurnTheFieldSwipeOffUntilTheFeverTutorialEnds) {
    enter(0, Json::object(), {{"stage01_001", true}});
    auto& field = world->home->fieldView();
    for (const char* step : {"fever000", "expedition000", "challenge000"}) {
        // Touch is switched on again before each step; otherwise the second and third would pass
        // on the state the first one left behind.
        field.setTouchable(true);
        world->dispatch(TutorialEvent(TutorialEvent::COMPLETE, step));
        EXPECT_FALSE(field.touchable()) << step;
    }
    // The field is still off from the last step, so finding it on afterwards is the work of this
    // completion.
    world->dispatch(TutorialEvent(TutorialEvent::COMPLETE, "stage01_101"));
    EXPECT_TRUE(field.touchable());
}

TEST_F(HomeScreen, ButtonsAreGatedAroundAttacksAndTheFever) {
    struct Case {
        const char* what;
        std::int64_t exp;
        Json ready, complete;
        framework::EventType notice;
        Lines expected;
    };
    // With all four scripts complete no tutorial holds the buttons back. The cases that use less
    // show the gates: with only stage01_001 done, the end of a swipe turns nothing on.
    const Json done = {
        {"stage01_001", true}, {"stage01_101", true}, {"fever001", true}, {"stage01_201", true}};
    // A full bar at the end of an attack calls the boss and leaves the buttons off. The fever
    // tutorial again needs 20 EXP when an attack ends, so 19 sends nothing, but the end of a fever
    // starts it even at 10.
    const std::vector<Case> cases = {
        {"an attack starts",
         10,
         Json::object(),
         done,
         PlayerAttackEvent::START,
         {"menu off", "cage off", "config off"}},
        {"a swipe ends with the hero idle",
         10,
         Json::object(),
         done,
         PlayerAttackEvent::PRETEND,
         {"menu on", "cage on", "config on"}},
        {"a swipe ends before the cage tutorial",
         10,
         Json::object(),
         {{"stage01_001", true}},
         PlayerAttackEvent::PRETEND,
         {}},
        {"an attack ends",
         10,
         Json::object(),
         done,
         PlayerAttackEvent::COMPLETE,
         {"menu on", "cage on", "config on"}},
        {"an attack ends with a full bar", 100, Json::object(), done, PlayerAttackEvent::COMPLETE, {"boss"}},
        {"an attack ends, the fever tutorial waits, EXP 20",
         20,
         {{"stage01_101", true}},
         {{"stage01_001", true}},
         PlayerAttackEvent::COMPLETE,
         {"start stage01_101"}},
        {"an attack ends, the fever tutorial waits, EXP 19",
         19,
         {{"stage01_101", true}},
         {{"stage01_001", true}},
         PlayerAttackEvent::COMPLETE,
         {}},
        {"the fever starts", 10, Json::object(), done, FeverEvent::START, {"config off"}},
        {"the fever ends while the fever tutorial waits",
         10,
         {{"stage01_101", true}},
         {{"stage01_001", true}},
         FeverEvent::COMPLETE,
         {"config on", "start stage01_101"}},
    };
    for (const Case& c : cases) {
        enter(c.exp, c.ready, c.complete);
        sent.clear();
        // The notice goes out as a plain event that carries its type alone, so the screen's
        // listeners for these types may not read any further data from it.
        world->dispatch(framework::BasicEvent(c.notice));
        EXPECT_EQ(sent, c.expected) << c.what;
        world->leave();
    }
}

TEST_F(HomeScreen, TheHomeScreenTakesNoTouchesDuringAFever) {
    enter(10, Json::object(), {{"stage01_201", true}});
    world->dispatch(FeverEvent(FeverEvent::START));
    // The whole screen refuses touches here, not just the field, until the fever's COMPLETE gives
    // them back.
    EXPECT_FALSE(world->home->touchable());
    world->dispatch(FeverEvent(FeverEvent::COMPLETE));
    EXPECT_TRUE(world->home->touchable());
}

TEST_F(HomeScreen, HeroineMessagesShowForTenSecondsAndAnEmptyOneShowsNothing) {
    enter(10, Json::object(), {{"stage01_201", true}});
    const auto messages = [&] {
        int count = 0;
        // Message views are counted by their type among the screen's direct children; each match
        // adds 1, other children add 0.
        for (const auto& child : world->home->children())
            count += dynamic_cast<scenes::home::views::MessageView*>(child.get()) != nullptr;
        return count;
    };
    world->dispatch(MessageEvent(MessageEvent::SHOW, ""));
    EXPECT_EQ(messages(), 0);
    world->dispatch(MessageEvent(MessageEvent::SHOW, "今日もいい天気！"));
    world->dispatch(MessageEvent(MessageEvent::SHOW, "もう一言"));
    // The second message does not replace the first: both stay up side by side, and as they came
    // within the same tick they also end together.
    EXPECT_EQ(messages(), 2);
    // Ten seconds are 600 ticks at 60 a second. After 599 both must still be there, and the one
    // tick that follows removes them.
    world->ticks(599);
    EXPECT_EQ(messages(), 2);
    world->ticks(1);
    EXPECT_EQ(messages(), 0);
}

TEST_F(HomeScreen, LeavingDropsTheWaitingBannersThenSavesThenTakesTheSceneDown) {
    enter(10, Json::object(), {{"stage01_201", true}});
    sent.clear();
    world->leave();
    // The comparison is exact in order and number: the save has to come before the finalize, and
    // no other noted notice may slip in while leaving.
    EXPECT_EQ(sent, (Lines{"suspend banners", "save", "finalize"}));
}

}  // namespace
