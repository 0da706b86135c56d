/*
 * Plays the built game and works the book window by touch: tabs, counter, lists, monster pages,
 * story replays and achievement claims. BookGame plays to the first scene, then starts recording
 * chosen events, so what a tap caused can be read from game.sent in order. A test first sets up
 * progress through events or models, then calls open(), taps fixed points and looks up the views
 * by type in the display tree. Without the built assets each test skips itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/achievement/events/AchievementCountEvent.h"
#include "common/achievement/models/AchievementModel.h"
#include "common/achievement/views/AchievementRewardView.h"
#include "common/alert/event/AlertEvent.h"
#include "common/footer/events/FooterEvent.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "core/sound/events/SoundStopEvent.h"
#include "core/texture/TextureFactory.h"
#include "events/ExpEvent.h"
#include "events/FeverItemEvent.h"
#include "game/support/PlayedGame.h"
#include "models/MonsterDataModel.h"
#include "models/UserModel.h"
#include "models/data/AchievementData.h"
#include "models/data/MonsterData.h"
#include "platform/display/Quad.h"
#include "platform/display/ScrollContainer.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"
#include "popup/book/events/BookEvent.h"
#include "popup/book/events/BookRegisterEvent.h"
#include "popup/book/models/BookModel.h"
#include "popup/book/views/AchievementListItemView.h"
#include "popup/book/views/BookView.h"
#include "popup/book/views/MenuView.h"
#include "popup/book/views/MonsterListItemView.h"
#include "popup/book/views/MonsterView.h"
#include "scenes/story/events/StorySelectEvent.h"

namespace {

using popup::book::events::BookEvent;
using namespace popup::book::views;
using testing_support::PlayedGame;

// The taps go to fixed points, so these must follow the window's layout: if a button moves, the
// tap misses it and the test fails on what should have happened next.
const platform::Point MONSTER_TAB{120, 742}, STORY_TAB{320, 742}, ACHIEVEMENT_TAB{520, 742}, CLOSE{320, 850};
// The centre of the first row of the story and achievement lists, and of the first cell of the grid.
const platform::Point FIRST_ROW{320, 254}, FIRST_CELL{120, 260};

// The played game past its first scene, with the book opened over it.
struct BookGame : PlayedGame {
    // Recording begins after the first scene is reached, so the events of the start-up do not show
    // up in the expected lists.
    BookGame() {
        playToFirstScene();
        record(core::scene::events::SceneChangeEvent::START, [](const framework::Event& e) {
            return static_cast<const core::scene::events::SceneChangeEvent&>(e).name();
        });
        for (const auto type : {BookEvent::CLOSE, common::footer::events::FooterEvent::HIDE,
                                common::footer::events::FooterEvent::SHOW}) {
            record(type);
        }
        record(common::alert::event::AlertEvent::OPEN, [](const framework::Event& e) {
            return static_cast<const common::alert::event::AlertEvent&>(e).title();
        });
        record(scenes::story::events::StorySelectEvent::SELECT, [](const framework::Event& e) {
            return static_cast<const scenes::story::events::StorySelectEvent&>(e).id();
        });
    }
    // Tests set counts, unlocks and rarity before this call, so that the views are built from
    // them.
    void open() {
        // The book opens over the home field, which keeps the monsters' atlas loaded.
        core::texture::TextureFactory::getInstance("chara").init([] {}, [] {});
        frames(5);
        dispatch(BookEvent(BookEvent::OPEN));
        frames(5);
    }
    // Null while the book is closed, which the tests use to check closing; counter() needs the
    // window open.
    BookView* window() { return findFirst<BookView>(); }
    std::string counter() { return window()->counter()->text(); }
    // Steps a few frames after the touch so that its effects have happened before the test looks.
    void tapAt(platform::Point point) {
        tap(point);
        frames(3);
    }
};

TEST(BookWindow, TabsShowTheirTitleCounterAndListAndTheTabOutlivesTheWindow) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    BookGame game;
    // Three captures of one monster: the counter must still say 1, as it counts monsters met and
    // not captures.
    game.dispatch(
        popup::book::events::BookRegisterEvent(popup::book::events::BookRegisterEvent::ENEMY, "m002", 3));
    game.open();
    ASSERT_NE(game.window(), nullptr);
    const auto& book = game.get<popup::book::models::BookModel>();
    EXPECT_EQ(game.counter(), "1/" + std::to_string(book.enemyList().size()));
    // Only the met monster's cell takes touches, and it shows its colours.
    int touchable = 0;
    for (auto* cell : game.find<MonsterListItemView>()) {
        // Adds 1 for a cell that takes touches and 0 for one that does not. Cells without an icon
        // count here too, but have no tint to check.
        touchable += cell->touchable();
        if (cell->icon()) {
            // A tint of 0xFFFFFF leaves the picture's colours as they are, while 0x000000 turns it
            // into a black shape.
            EXPECT_EQ(cell->icon()->tint(), cell->data().id == "m002" ? 0xFFFFFFu : 0x000000u);
        }
    }
    EXPECT_EQ(touchable, 1);
    // The grid's content reaches below its last row through a nearly clear 1 x 1 marker, and the list's
    // thumb lies 12 px in from the right edge.
    const auto rows = (book.getCapturableMonsterList().size() + 3) / 4;
    int markers = 0;
    for (auto* quad : game.find<platform::Quad>()) {
        // The marker has no name to find it by, so it is picked out by its width and its near-zero
        // alpha; the count afterwards makes sure that exactly one quad fits.
        if (quad->width() != 1 || quad->alpha() > 0.01f) continue;
        ++markers;
        EXPECT_EQ(quad->y(), 20 + 130.0f * static_cast<float>(rows));
    }
    EXPECT_EQ(markers, 1);
    const auto lists = game.find<platform::ScrollContainer>();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists.front()->bar().x(), 600 - 10 - 12);
    game.screenshot("book-monsters.png");
    game.tapAt(FIRST_CELL);  // m001, never met
    EXPECT_TRUE(game.find<MonsterView>().empty());

    game.tapAt(STORY_TAB);
    EXPECT_EQ(game.counter(), "0/" + std::to_string(book.storyList().size()));
    // The button of the tab being shown takes no touches.
    EXPECT_FALSE(game.window()->menu()->storyTabButton()->touchable());
    game.screenshot("book-stories.png");
    game.tapAt(CLOSE);
    // The whole list is compared, so changing tabs must not have sent any of the recorded events.
    EXPECT_EQ(game.sent, std::vector<std::string>{"popup.book.events.BookEvent.close"});
    EXPECT_EQ(game.window(), nullptr);
    // The chosen tab is held by the model and not by the window, which is gone by now, so the new
    // window opens on the stories.
    game.open();
    EXPECT_EQ(game.counter(), "0/" + std::to_string(book.storyList().size()));
    EXPECT_EQ(&book.menu(), &popup::book::models::BookMenu::STORY);
}

// The longest counter of the shipped data, every monster met, lies on the plate's bar, inside its ends.
TEST(BookWindow, TheCounterKeepsInsideTheTitlePlatesBar) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    BookGame game;
    game.open();
    const auto total = std::to_string(game.get<popup::book::models::BookModel>().enemyList().size());
    // Sets the widest text straight on the view, without registering every monster; a total of 120
    // would read "120/120".
    game.window()->updateCount(std::stoi(total), std::stoi(total));
    const auto& counter = *game.window()->counter();
    EXPECT_EQ(counter.text(), total + "/" + total);
    // The left edge of the drawn letters, not of the field: the field's own left plus the text's
    // offset inside it. With the limits below the letters must lie between 72 and 568.
    const float left = counter.getBounds(nullptr).x + counter.textBounds().x;
    // The plate spans 40 to 600; its ribbon's tails take 28 at each end and its gold border 4 more.
    EXPECT_GT(left, 40 + 32);
    EXPECT_LE(left + counter.textBounds().width, 600 - 32);
    // A text too wide for the field could pass the edge checks by wrapping, so it must also stay
    // on one line.
    EXPECT_EQ(counter.numLines(), 1);
}

TEST(BookWindow, AMetMonsterOpensItsPageWhichHidesTheFooterUntilItCloses) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    BookGame game;
    game.dispatch(
        popup::book::events::BookRegisterEvent(popup::book::events::BookRegisterEvent::ENEMY, "m001", 4));
    // A rarity of 3 out of 5 leaves both lit and unlit stars to check.
    game.get<models::MonsterDataModel>().getDataById("m001")->rarity = 3;
    game.open();
    // A touch that has strayed 20 px is a drag of the list, even when it comes back; 19 px is a tap.
    for (const float stray : {20.0f, 19.0f}) {
        // The finger ends where it began, so the two rounds differ in nothing but the farthest
        // point reached. The 20 px round runs first and must open no page; the 19 px round then
        // opens the one that the rest of the test uses.
        game.application->injectTouch(platform::TouchPhase::Began, FIRST_CELL);
        game.application->injectTouch(platform::TouchPhase::Moved, {FIRST_CELL.x, FIRST_CELL.y + stray});
        game.application->injectTouch(platform::TouchPhase::Moved, FIRST_CELL);
        game.application->injectTouch(platform::TouchPhase::Ended, FIRST_CELL);
        game.frames(10);
        EXPECT_EQ(game.find<MonsterView>().size(), stray < 20 ? 1u : 0u) << stray;
    }
    const auto pages = game.find<MonsterView>();
    ASSERT_EQ(pages.size(), 1u);
    const auto& monster = pages.front()->data();  // the page itself is freed once closed
    EXPECT_EQ(monster.id, "m001");
    // Five stars 40 apart, as many lit from the left as the rarity.
    const auto& bookAtlas = core::texture::TextureFactory::getInstance("book");
    // Each star as its x and whether it is lit. Stars are told from the window's other images by
    // their atlas region, then sorted by x, as the order in which they are found need not be from
    // left to right.
    std::vector<std::pair<float, bool>> stars;
    for (auto* image : game.find<platform::SliceImage>()) {
        for (const bool lit : {true, false}) {
            if (image->region() == bookAtlas.getRegion(lit ? "rarity_on" : "rarity_off"))
                stars.emplace_back(image->x(), lit);
        }
    }
    std::sort(stars.begin(), stars.end());
    ASSERT_EQ(stars.size(), 5u);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        EXPECT_EQ(stars[i].second, i < 3) << i;
        if (i > 0) {
            EXPECT_EQ(stars[i].first - stars[i - 1].first, 40) << i;
        }
    }
    game.screenshot("book-monster-page.png");
    game.tapAt({320, 880});  // the page's close button
    EXPECT_TRUE(game.find<MonsterView>().empty());
    EXPECT_EQ(game.sent, (std::vector<std::string>{"common.footer.events.FooterEvent.hide",
                                                   "common.footer.events.FooterEvent.show"}));
    // The label is worked out from the monster's data alone, with no page open.
    EXPECT_EQ(MonsterView::countLabel(monster), "捕獲回数");
}

TEST(BookWindow, AClearedStoryReplaysAndClosesTheBookButNotWhileTheBarIsFull) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    // A story to unlock, the row to tap, whether the experience bar is filled first, and the exact
    // events expected, in order.
    struct Case {
        const char* story;
        platform::Point row;
        bool barFull;
        std::vector<std::string> sent;
    };
    // "story1" is the second row, at y 254 + 118 = 372. It goes through a story selection to the
    // story scene, while "opening" stops the music and starts the prologue with no selection. With
    // the bar full, the tap gives just the cancel sound and the book sends no close.
    const std::vector<Case> cases = {
        {"story1",
         {320, FIRST_ROW.y + 118},  // under "opening"
         false,
         {"scenes.story.events.StorySelectEvent.select story1",
          "core.scene.events.SceneChangeEvent.start story", "core.sound.events.SoundPlayEvent.se se03_action",
          "popup.book.events.BookEvent.close"}},
        {"story1", {320, FIRST_ROW.y + 118}, true, {"core.sound.events.SoundPlayEvent.se se02_cancel"}},
        {"opening",
         FIRST_ROW,
         false,
         {"core.sound.events.SoundStopEvent.bgm bgm001", "core.scene.events.SceneChangeEvent.start prologue",
          "core.sound.events.SoundPlayEvent.se se03_action", "popup.book.events.BookEvent.close"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.story) + (c.barFull ? " with the bar full" : ""));
        // A new game for each case, since a replay leaves the scene and closes the book.
        BookGame game;
        using scenes::story::events::StorySelectEvent;
        game.dispatch(StorySelectEvent(StorySelectEvent::UNLOCK, c.story));
        if (c.barFull) {
            const auto& exp = game.get<models::UserModel>().exp();
            // Adds just what is missing: with 40 as the most and 0 held, 40 points fill the bar.
            game.dispatch(events::ExpEvent(events::ExpEvent::ADD, exp.max() - exp.current()));
        }
        game.record(core::sound::events::SoundStopEvent::BGM, [](const framework::Event& e) {
            return static_cast<const core::sound::events::SoundStopEvent&>(e).name();
        });
        using core::sound::events::SoundPlayEvent;
        // There has to be music playing for the opening's replay to stop; its name is expected in
        // the recorded stop event.
        game.dispatch(SoundPlayEvent(SoundPlayEvent::BGM, "bgm001"));  // the home field's music
        game.open();
        game.tapAt(STORY_TAB);
        // Sound effects are recorded from here on, after the tab is chosen, so that sounds made on
        // the way to the list stay out of the comparison.
        game.record(SoundPlayEvent::SE,
                    [](const framework::Event& e) { return static_cast<const SoundPlayEvent&>(e).name(); });
        game.tapAt(c.row);
        EXPECT_EQ(game.sent, c.sent);
    }
}

TEST(BookWindow, AClaimPaysShowsThePopUpAndMovesTheRowToTheEnd) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    BookGame game;
    using common::achievement::events::AchievementCountEvent;
    // Ten captures reach the threshold of "capture10", so its reward waits to be claimed, its row
    // comes first and the menu shows the attention icon.
    game.dispatch(AchievementCountEvent(AchievementCountEvent::CAPTURE, 10));
    game.open();
    game.tapAt(ACHIEVEMENT_TAB);
    EXPECT_TRUE(game.window()->menu()->attentionIcon()->visible());
    auto rows = game.find<AchievementListItemView>();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->data().id, "capture10");
    EXPECT_TRUE(rows.front()->touchable());
    game.screenshot("book-achievements.png");
    // A copy of the amount, taken before the claim, so the gain of 100 can be measured after it.
    const auto gold = game.get<models::UserModel>().gold();
    game.tapAt(FIRST_ROW);
    EXPECT_EQ(game.get<models::UserModel>().gold(), gold + 100);
    EXPECT_EQ(game.find<common::achievement::views::AchievementRewardView>().size(), 1u);
    // Looked up again, because the claim changes the rows and the pointers found before it must
    // not be relied on.
    rows = game.find<AchievementListItemView>();
    EXPECT_EQ(rows.back()->data().id, "capture10");
    EXPECT_EQ(rows.back()->progress()->text(), "報酬獲得済み");
    EXPECT_FALSE(game.window()->menu()->attentionIcon()->visible());
    // Opened again with no reward waiting, the window shows no attention icon from the start.
    game.frames(120);  // the pop-up's backdrop takes the touches until it has gone
    game.tapAt(CLOSE);
    // Makes sure the old window is really gone, so that the icon checked next belongs to a newly
    // built one.
    ASSERT_EQ(game.window(), nullptr);
    game.open();
    ASSERT_NE(game.window(), nullptr);
    EXPECT_FALSE(game.window()->menu()->attentionIcon()->visible());
}

// A locked row tells its progress against its threshold, but a "link" row only that it is not reached.
TEST(BookWindow, LockedRowsShowTheirProgressAndLinkRowsShowNotReached) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    BookGame game;
    models::data::AchievementData link;
    link.id = "link1";
    link.name = "つながる";
    link.type = "link";
    link.value = 1;
    link.rewardType = "gold";
    link.rewardValue = 10;
    using common::achievement::models::AchievementModel;
    // Given before the count and the opening, so that the list is built with the new row in it.
    // The other types keep their rows: "capture10" is still expected below.
    game.get<AchievementModel>().setAchievementData({{"link", {link}}});
    using common::achievement::events::AchievementCountEvent;
    game.dispatch(AchievementCountEvent(AchievementCountEvent::CAPTURE, 3));
    game.open();
    game.tapAt(ACHIEVEMENT_TAB);
    int seen = 0;
    for (auto* row : game.find<AchievementListItemView>()) {
        // Rows already reached show something other than progress, so they are passed over.
        if (row->data().unlock) continue;
        if (row->data().type == "link") {
            ++seen;
            EXPECT_EQ(row->progress()->text(), "未達成");
        } else if (row->data().id == "capture10") {
            ++seen;
            EXPECT_EQ(row->progress()->text(), "3/10");
        }
    }
    // The checks sit inside conditions, so this makes sure that both rows were found; otherwise
    // the loop could pass without testing anything.
    EXPECT_EQ(seen, 2);
}

TEST(BookWindow, AFeverItemRewardBeyondTheMostHeldIsRefusedAndStaysClaimable) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    BookGame game;
    using common::achievement::events::AchievementCountEvent;
    // Reaches the threshold of "gold1000", whose reward is a fever item.
    game.dispatch(AchievementCountEvent(AchievementCountEvent::GOLD, 1000));
    // Fills the stock of fever items, leaving no room for the reward.
    game.dispatch(events::FeverItemEvent(events::FeverItemEvent::ADD, 99));
    game.open();
    game.tapAt(ACHIEVEMENT_TAB);
    game.tapAt(FIRST_ROW);
    // The alert's title is the single recorded event: the claim is turned down and the book stays
    // open.
    EXPECT_EQ(game.sent, std::vector<std::string>{"common.alert.event.AlertEvent.open 所持数オーバー"});
    const auto rows = game.find<AchievementListItemView>();
    ASSERT_FALSE(rows.empty());
    // A paid row moves to the end of the list; this one is still first and takes touches, so the
    // reward can be claimed later.
    EXPECT_EQ(rows.front()->data().id, "gold1000");
    EXPECT_TRUE(rows.front()->touchable());
}

}  // namespace
