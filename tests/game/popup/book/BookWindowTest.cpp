#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/achievement/events/AchievementCountEvent.h"
#include "common/achievement/views/AchievementRewardView.h"
#include "common/alert/event/AlertEvent.h"
#include "common/footer/events/FooterEvent.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/texture/TextureFactory.h"
#include "events/ExpEvent.h"
#include "events/FeverItemEvent.h"
#include "game/support/PlayedGame.h"
#include "models/UserModel.h"
#include "models/data/AchievementData.h"
#include "models/data/MonsterData.h"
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

const platform::Point MONSTER_TAB{120, 742}, STORY_TAB{320, 742}, ACHIEVEMENT_TAB{520, 742}, CLOSE{320, 850};
// The centre of the first row of the story and achievement lists, and of the first cell of the grid.
const platform::Point FIRST_ROW{320, 254}, FIRST_CELL{120, 260};

// The played game past its first scene, with the book opened over it.
struct BookGame : PlayedGame {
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
    void open() {
        // The book opens over the home field, which keeps the monsters' atlas loaded.
        core::texture::TextureFactory::getInstance("chara").init([] {}, [] {});
        frames(5);
        dispatch(BookEvent(BookEvent::OPEN));
        frames(5);
    }
    BookView* window() { return findFirst<BookView>(); }
    std::string counter() { return window()->counter()->text(); }
    void tapAt(platform::Point point) {
        tap(point);
        frames(3);
    }
};

TEST(BookWindow, TabsShowTheirTitleCounterAndListAndTheTabOutlivesTheWindow) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    BookGame game;
    game.dispatch(
        popup::book::events::BookRegisterEvent(popup::book::events::BookRegisterEvent::ENEMY, "m002", 3));
    game.open();
    ASSERT_NE(game.window(), nullptr);
    const auto& book = game.get<popup::book::models::BookModel>();
    EXPECT_EQ(game.counter(), "1/" + std::to_string(book.enemyList().size()));
    // Only the met monster's cell takes touches, and it shows its colours.
    int touchable = 0;
    for (auto* cell : game.find<MonsterListItemView>()) {
        touchable += cell->touchable();
        if (cell->icon()) {
            EXPECT_EQ(cell->icon()->tint(), cell->data().id == "m002" ? 0xFFFFFFu : 0x000000u);
        }
    }
    EXPECT_EQ(touchable, 1);
    game.screenshot("book-monsters.png");
    game.tapAt(FIRST_CELL);  // m001, never met
    EXPECT_TRUE(game.find<MonsterView>().empty());

    game.tapAt(STORY_TAB);
    EXPECT_EQ(game.counter(), "0/" + std::to_string(book.storyList().size()));
    EXPECT_FALSE(game.window()->menu()->storyTabButton()->touchable());
    game.screenshot("book-stories.png");
    game.tapAt(CLOSE);
    EXPECT_EQ(game.sent, std::vector<std::string>{"popup.book.events.BookEvent.close"});
    EXPECT_EQ(game.window(), nullptr);
    game.open();
    EXPECT_EQ(game.counter(), "0/" + std::to_string(book.storyList().size()));
    EXPECT_EQ(&book.menu(), &popup::book::models::BookMenu::STORY);
}

TEST(BookWindow, AMetMonsterOpensItsPageWhichHidesTheFooterUntilItCloses) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    BookGame game;
    game.dispatch(
        popup::book::events::BookRegisterEvent(popup::book::events::BookRegisterEvent::ENEMY, "m001", 4));
    game.open();
    game.tapAt(FIRST_CELL);
    game.frames(10);
    const auto pages = game.find<MonsterView>();
    ASSERT_EQ(pages.size(), 1u);
    const auto& monster = pages.front()->data();  // the page itself is freed once closed
    EXPECT_EQ(monster.id, "m001");
    game.screenshot("book-monster-page.png");
    game.tapAt({320, 880});  // the page's close button
    EXPECT_TRUE(game.find<MonsterView>().empty());
    EXPECT_EQ(game.sent, (std::vector<std::string>{"common.footer.events.FooterEvent.hide",
                                                   "common.footer.events.FooterEvent.show"}));
    EXPECT_EQ(MonsterView::countLabel(monster), "捕獲回数");
}

TEST(BookWindow, AClearedStoryReplaysAndClosesTheBookButNotWhileTheBarIsFull) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    for (const bool barFull : {false, true}) {
        SCOPED_TRACE(barFull);
        BookGame game;
        using scenes::story::events::StorySelectEvent;
        game.dispatch(StorySelectEvent(StorySelectEvent::UNLOCK, "story1"));
        if (barFull) {
            const auto& exp = game.get<models::UserModel>().exp();
            game.dispatch(events::ExpEvent(events::ExpEvent::ADD, exp.max() - exp.current()));
        }
        game.open();
        game.tapAt(STORY_TAB);
        game.tapAt({320, FIRST_ROW.y + 118});  // the row of "story1", under "opening"
        if (barFull) {
            EXPECT_TRUE(game.sent.empty());
        } else {
            EXPECT_EQ(game.sent,
                      (std::vector<std::string>{"scenes.story.events.StorySelectEvent.select story1",
                                                "core.scene.events.SceneChangeEvent.start story",
                                                "popup.book.events.BookEvent.close"}));
        }
    }
}

TEST(BookWindow, AClaimPaysShowsThePopUpAndMovesTheRowToTheEnd) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    BookGame game;
    using common::achievement::events::AchievementCountEvent;
    game.dispatch(AchievementCountEvent(AchievementCountEvent::CAPTURE, 10));
    game.open();
    game.tapAt(ACHIEVEMENT_TAB);
    EXPECT_TRUE(game.window()->menu()->attentionIcon()->visible());
    auto rows = game.find<AchievementListItemView>();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->data().id, "capture10");
    EXPECT_TRUE(rows.front()->touchable());
    game.screenshot("book-achievements.png");
    const auto gold = game.get<models::UserModel>().gold();
    game.tapAt(FIRST_ROW);
    EXPECT_EQ(game.get<models::UserModel>().gold(), gold + 100);
    EXPECT_EQ(game.find<common::achievement::views::AchievementRewardView>().size(), 1u);
    rows = game.find<AchievementListItemView>();
    EXPECT_EQ(rows.back()->data().id, "capture10");
    EXPECT_EQ(rows.back()->progress()->text(), "報酬獲得済み");
    EXPECT_FALSE(game.window()->menu()->attentionIcon()->visible());
}

TEST(BookWindow, AFeverItemRewardBeyondTheMostHeldIsRefusedAndStaysClaimable) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    BookGame game;
    using common::achievement::events::AchievementCountEvent;
    game.dispatch(AchievementCountEvent(AchievementCountEvent::GOLD, 1000));
    game.dispatch(events::FeverItemEvent(events::FeverItemEvent::ADD, 99));
    game.open();
    game.tapAt(ACHIEVEMENT_TAB);
    game.tapAt(FIRST_ROW);
    EXPECT_EQ(game.sent, std::vector<std::string>{"common.alert.event.AlertEvent.open 所持数オーバー"});
    const auto rows = game.find<AchievementListItemView>();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->data().id, "gold1000");
    EXPECT_TRUE(rows.front()->touchable());
}

}  // namespace
