/*
 * Opens the gate, a scrolling list of areas, over a test world and checks which rows can be
 * chosen, how touches are told apart as taps or drags, and how the first expedition's lesson
 * limits the player. start() fills the area, monster, player and user data and then adds the
 * listeners that write to `sent`; open() comes after it, sends OPEN, lets the atlas load finish
 * and runs one frame. From there the tests touch rows and the close button and compare `sent` as
 * an ordered list, so both a missing event and a wrong order fail. Choosing a row closes the gate
 * as well, after which view() is null and row() must not be called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Logger.h"
#include "common/alert/event/AlertEvent.h"
#include "common/alert/model/AlertModel.h"
#include "common/indicator/models/IndicatorModel.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "game/support/ShellWorld.h"
#include "models/AreaDataModel.h"
#include "models/AreaMonsterDataModel.h"
#include "models/PlayerDataModel.h"
#include "models/UserModel.h"
#include "popup/gate/controllers/GateCommand.h"
#include "popup/gate/events/GateEvent.h"
#include "popup/gate/models/GateModel.h"
#include "popup/gate/views/GateView.h"
#include "scenes/adventure/events/AdventureAreaEvent.h"

namespace {

using core::scene::events::SceneChangeEvent;
using popup::gate::events::GateEvent;
using popup::gate::views::GateItemView;
using popup::gate::views::GateView;
using scenes::adventure::events::AdventureAreaEvent;
using testing_support::ShellWorld;
using Json = nlohmann::json;
using platform::TouchPhase;

// The id is worked into the name and description, so a row's text shows which area it came from:
// "open" gives "名前open" and "説明open".
models::data::AreaData area(const std::string& id, int cost, int needLevel) {
    models::data::AreaData row;
    row.id = id;
    row.map = id;
    row.name = "名前" + id;
    row.description = "説明" + id;
    row.cost = cost;
    row.needLevel = needLevel;
    return row;
}

// The gate over an empty scene of the game's real context: the atlas "home" served by the fake loader,
// the areas, the player's gold and level and the script flags as a test sets them, and the sounds and
// the events that start an expedition noted in order.
struct GateFixture : ::testing::Test {
    ShellWorld world;
    std::vector<std::string> sent;

    void SetUp() override {
        // "back_area" is 580 by 135, the same size the rows are expected to have in the list.
        world.assets.addAtlas("home",
                              {{"back_area", 0, 0, 580, 135},
                               {"back_expedition", 0, 140, 620, 540},
                               {"title_expedition", 0, 690, 360, 48}},
                              640, 740);
    }
    // The atlas is shared by name beyond the fixture, so it is dropped for the next test to load
    // afresh.
    void TearDown() override { core::texture::TextureFactory::getInstance("home").dispose(); }

    // Areas listed in `withoutMonsters` have nothing to catch.
    void start(const std::vector<models::data::AreaData>& areas, int gold, int level,
               const Json& completeScripts = Json::object(),
               const std::vector<std::string>& withoutMonsters = {}) {
        world.start();
        world.get<models::AreaDataModel>().setDataList(areas);
        std::vector<models::data::AreaMonsterData> monsters;
        for (const auto& row : areas) {
            // An area gets one monster entry unless it is listed, so a test has to ask for an area
            // with nothing to catch.
            if (std::find(withoutMonsters.begin(), withoutMonsters.end(), row.id) == withoutMonsters.end())
                monsters.push_back({"m1", row.id, 1});
        }
        world.get<models::AreaMonsterDataModel>().setDataList(monsters);
        world.get<models::PlayerDataModel>().setDataList(
            {{1, "chara_101", 100, 20, 100, 2, "", "cage01", "f", "s"}});
        // The store is written first and restoreData() then brings gold and level into the user
        // model; the other way round the model would miss them.
        world.stores.store("user").data() = {{"exp", {{"level", level}}}, {"gold", gold}};
        world.get<models::UserModel>().restoreData();
        world.stores.store("tutorial").data() = {{"complete", completeScripts}};

        // The listeners are added last, so events sent while the data is set up are not noted.
        auto& bus = world.context->bus();
        bus.addListener(core::sound::events::SoundPlayEvent::SE, [this](const framework::Event& e) {
            sent.push_back("se " + static_cast<const core::sound::events::SoundPlayEvent&>(e).name());
        });
        bus.addListener(AdventureAreaEvent::SELECT, [this](const framework::Event& e) {
            sent.push_back("area " + static_cast<const AdventureAreaEvent&>(e).id());
        });
        bus.addListener(SceneChangeEvent::START, [this](const framework::Event& e) {
            const auto& change = static_cast<const SceneChangeEvent&>(e);
            // std::to_string gives six decimals, so 0.2 becomes "0.200000" and the first three
            // characters, "0.2", are kept.
            sent.push_back("scene " + change.name() + " " + std::to_string(change.time()).substr(0, 3));
        });
        // Noted whichever way the gate is closed, by its button or by choosing a row.
        bus.addListener(GateEvent::CLOSE, [this](const framework::Event&) { sent.push_back("close"); });
    }
    void open() {
        world.dispatch(GateEvent(GateEvent::OPEN));
        world.assets.settle();
        world.frames(1);
    }
    // Null while the gate is closed or its atlas has not loaded.
    GateView* view() { return world.get<popup::gate::models::GateModel>().view().get(); }
    // at() throws on an index past the last row, but a closed gate has no view to ask, so call
    // this with the gate open.
    const GateItemView& row(std::size_t i) { return *view()->rows().at(i); }
    platform::Point centreOfRow(std::size_t i) { return ShellWorld::centreOf(row(i).back()); }
    // The touch ends at the last point it moved to. With no points it ends where it began, which
    // makes it a tap.
    void drag(platform::Point from, std::vector<platform::Point> through) {
        world.touch(TouchPhase::Began, from);
        for (const auto& point : through) world.touch(TouchPhase::Moved, point);
        world.touch(TouchPhase::Ended, through.empty() ? from : through.back());
    }
};

TEST_F(GateFixture, RowsAreLockedByGoldLevelAndMissingMonstersAndOnlyAnOpenRowStartsAnExpedition) {
    // With 100 gold and level 3, "open" meets both limits exactly, which shows that equal is
    // enough. "gold" costs 1 too much, "level" needs one level more, "both" fails on the two
    // counts and "empty" has no monsters.
    start({area("open", 100, 3), area("gold", 101, 1), area("level", 0, 4), area("both", 500, 5),
           area("empty", 0, 1)},
          100, 3, Json::object(), {"empty"});
    open();
    ASSERT_NE(view(), nullptr);
    ASSERT_EQ(view()->rows().size(), 5u);

    struct Expected {
        bool touchable;
        std::string name, description;
        std::uint32_t nameColor, costColor, backTint;
        std::string levelText;
    };
    // A level lock hides the name and description and says which level opens the row. Too little
    // gold alone changes just the cost's colour, and a row without monsters is dimmed but keeps
    // its texts. The cost colour differs between being short of gold on a lit row and on a dimmed
    // one.
    const std::vector<Expected> table = {
        {true, "名前open", "説明open", 0xFFFFFF, 0xFFF795, 0xFFFFFF, ""},
        {false, "名前gold", "説明gold", 0xFFFFFF, 0xFF5050, 0xFFFFFF, ""},
        {false, "????", "????????", 0x888888, 0x888080, 0x888888, "レベル4で解禁"},
        {false, "????", "????????", 0x888888, 0x880000, 0x888888, "レベル5で解禁"},
        {false, "名前empty", "説明empty", 0x888888, 0x888080, 0x888888, ""},
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& r = row(i);
        const auto& e = table[i];
        SCOPED_TRACE(r.data().id);
        EXPECT_EQ(r.back().touchable(), e.touchable);
        EXPECT_EQ(r.name().text(), e.name);
        EXPECT_EQ(r.boldName().text(), e.name);
        // The bold look comes from a second copy of the name, set 2 px to the right.
        EXPECT_FLOAT_EQ(r.boldName().x(), r.name().x() + 2);
        EXPECT_EQ(r.description().text(), e.description);
        EXPECT_EQ(r.name().color(), e.nameColor);
        EXPECT_EQ(r.description().color(), e.nameColor);
        EXPECT_EQ(r.cost().text(), std::to_string(r.data().cost)) << "the cost keeps its number";
        EXPECT_EQ(r.cost().color(), e.costColor);
        EXPECT_EQ(r.back().tint(), e.backTint);
        // Rows without a level lock may have no level text at all; that is compared as an empty
        // string.
        EXPECT_EQ(r.levelText() ? r.levelText()->text() : "", e.levelText);
        // Measured inside the list's content, so scrolling does not matter. Rows are 135 high with
        // 10 between them: row 0 starts at y 10 and row 4 at 590.
        EXPECT_EQ(r.back().getBounds(&view()->list().content()),
                  (platform::Rect{10, 10 + 145.0f * static_cast<float>(i), 580, 135}));
    }

    for (std::size_t i = 1; i < table.size(); ++i) world.tap(centreOfRow(i));
    EXPECT_TRUE(sent.empty()) << "a locked row takes no touches";
    world.tap(centreOfRow(0));
    // The area is selected before the scene change starts, and the gate closes last.
    EXPECT_EQ(sent,
              (std::vector<std::string>{"se se03_action", "area open", "scene adventure 0.2", "close"}));
    EXPECT_EQ(view(), nullptr) << "the gate is gone at once";
    EXPECT_FALSE(
        world.context->commandMap().hasEventCommand<popup::gate::controllers::GateCommand>(GateEvent::CLOSE));
    EXPECT_FALSE(world.context->mediatorMap().hasMapping<GateItemView>());
}

TEST_F(GateFixture, ATouchThatStrays20PixelsIsNoTapEvenIfItComesBackAndACloserOneIs) {
    start({area("a1", 0, 1), area("a2", 0, 1)}, 0, 1);
    open();
    // Kept in a variable because the last tap comes after the gate has closed, when there is no
    // row left to ask.
    const platform::Point at = centreOfRow(1);
    // Reaching exactly 20 px already rules out a tap for good, though the finger is lifted where
    // it began.
    drag(at, {{at.x + 20, at.y}, at});
    // The two points are nearly 20 px apart and the whole path is about 34 px, yet each lies 14 px
    // from the start. What counts is the distance from the start, not the length of the path.
    drag(at, {{at.x, at.y + 14}, {at.x + 14, at.y}});  // 14 px right, still less than 20 from the start
    EXPECT_EQ(sent, (std::vector<std::string>{"se se03_action", "area a2", "scene adventure 0.2", "close"}));
    world.tap(at);
    EXPECT_EQ(sent.size(), 4u) << "the expedition starts once";
}

TEST_F(GateFixture, ALongListScrollsToJustBelowItsLastRowAndADragChoosesNothing) {
    std::vector<models::data::AreaData> areas;
    for (int i = 1; i <= 12; ++i) areas.push_back(area("a" + std::to_string(i), 0, 1));
    start(areas, 0, 1);
    open();
    auto& list = view()->list();
    // The last row ends at 10 + 1595 + 135 = 1740; with 27 px below it and 502 taken off, the
    // limit is 1265.
    EXPECT_FLOAT_EQ(list.maxScrollY(), 10 + 145 * 11 + 135 + 27 - 502);
    EXPECT_TRUE(list.bar().visible());
    const platform::Point at = centreOfRow(2);
    // The finger starts on a row and goes up 200 px in two moves. The list follows by the full
    // 200, with nothing lost to the distance that tells a drag from a tap.
    drag(at, {{at.x, at.y - 30}, {at.x, at.y - 200}});
    EXPECT_FLOAT_EQ(list.scrollY(), 200);
    EXPECT_TRUE(sent.empty());

    world.tap(ShellWorld::centreOf(view()->closeButton()));
    EXPECT_EQ(sent, (std::vector<std::string>{"se se02_cancel", "close"}));
    EXPECT_EQ(view(), nullptr);
}

TEST_F(GateFixture, TheFirstExpeditionsLessonLocksClosingAndScrollingAndBobsTheArrow) {
    std::vector<models::data::AreaData> areas;
    for (int i = 1; i <= 6; ++i) areas.push_back(area("a" + std::to_string(i), 0, 1));
    // The lesson is on when "expedition000" is complete and "expedition001" is not; the next test
    // sets both and finds it over.
    start(areas, 0, 1, {{"expedition000", true}});
    open();
    ASSERT_NE(view()->arrow(), nullptr);
    // An arrow that took touches could swallow a tap meant for a row beneath it.
    EXPECT_FALSE(view()->arrow()->touchable());
    // One display frame has gone since the gate opened; the arrow glides 30 px up in 60 frames.
    EXPECT_FLOAT_EQ(view()->arrow()->y(), 486.5f);
    // The arrow rises 0.5 px a frame from its foot at 487. After 30 frames in all it is at 472, at
    // frame 60 it is back at 487 rather than at 457, and 15 frames later it is at 479.5.
    world.frames(29);
    EXPECT_FLOAT_EQ(view()->arrow()->y(), 472);
    world.frames(30);
    EXPECT_FLOAT_EQ(view()->arrow()->y(), 487) << "back at its foot after 60 frames";
    world.frames(15);
    EXPECT_FLOAT_EQ(view()->arrow()->y(), 479.5f) << "and gliding up again";

    world.tap(ShellWorld::centreOf(view()->closeButton()));
    const platform::Point at = centreOfRow(1);
    // Six rows reach 10 + 725 + 135 + 27 = 897 px, more than the 502 taken off for the limit, so
    // the list would have room to scroll. Staying at 0 is therefore the lesson's doing.
    drag(at, {{at.x, at.y - 30}, {at.x, at.y - 200}});
    EXPECT_FLOAT_EQ(view()->list().scrollY(), 0);
    EXPECT_TRUE(sent.empty()) << "neither the close button nor the stray drag did anything";
    // Choosing a row still works, so the lesson leaves the player a way on.
    world.tap(at);
    EXPECT_EQ(sent, (std::vector<std::string>{"se se03_action", "area a2", "scene adventure 0.2", "close"}));
}

TEST_F(GateFixture, TheLessonsLockEndsWithTheLesson) {
    start({area("a1", 0, 1)}, 0, 1, {{"expedition000", true}, {"expedition001", true}});
    open();
    EXPECT_EQ(view()->arrow(), nullptr);
    world.tap(ShellWorld::centreOf(view()->closeButton()));
    EXPECT_EQ(view(), nullptr);
}

TEST_F(GateFixture, AGateWithNoRowToChooseStaysClosableDuringTheLesson) {
    // The log is static and may hold lines from earlier tests, which could satisfy the search
    // below.
    Logger::clearLogs();
    start({}, 0, 1, {{"expedition000", true}});
    open();
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(view()->rows().empty());
    // With no rows, keeping the close button locked would trap the player, so the lesson is not
    // applied and an error is logged instead.
    EXPECT_EQ(view()->arrow(), nullptr);
    const auto& logs = Logger::logs();
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(),
                            [](const std::string& line) { return line.starts_with("ERROR: gate:"); }));
    world.tap(ShellWorld::centreOf(view()->closeButton()));
    EXPECT_EQ(sent, (std::vector<std::string>{"se se02_cancel", "close"}));
    EXPECT_EQ(view(), nullptr);
}

TEST_F(GateFixture, AHomeAtlasThatCannotBeLoadedShowsTheRestartAlertAndNoGate) {
    start({area("a1", 0, 1)}, 0, 1);
    // Disposed after start(), so that open() has to fetch the atlas and meets the failures set up
    // on the next line.
    core::texture::TextureFactory::getInstance("home").dispose();
    world.assets.loader.failNext("home.atf", 4);
    open();
    // open() runs a single frame; the extra time and the second settle() let the failing load run
    // its course before the result is checked.
    world.run(1);
    world.assets.settle();
    EXPECT_EQ(view(), nullptr);
    EXPECT_TRUE(world.get<common::alert::model::AlertModel>().isOpen());
    // The busy indicator is expected to stay up together with the alert, unlike after an opening
    // that was cancelled or finished.
    EXPECT_TRUE(world.get<common::indicator::models::IndicatorModel>().isShown());
}

}  // namespace
