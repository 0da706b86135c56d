/*
 * Checks how the book's model counts and announces captures, moves counts and cleared stories to
 * and from the "book" store, and holds back the window and a monster's page until their atlases
 * are loaded. The tests build a fresh BookWorld, drive the model by direct calls or dispatched
 * events, then compare the monster and story rows, the store's JSON or the recorded event strings.
 * Those strings gather in world.sent in the order of dispatch, so a comparison covers order as
 * well as content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeviceUtil.h"
#include "common/achievement/events/AchievementCountEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "core/texture/TextureFactory.h"
#include "game/support/FakeAssets.h"
#include "game/support/PlayerWorld.h"
#include "platform/display/SliceImage.h"
#include "popup/book/events/BookMenuEvent.h"
#include "popup/book/events/BookMonsterEvent.h"
#include "popup/book/views/BookView.h"

namespace {

using common::achievement::events::AchievementCountEvent;
using popup::book::events::BookRegisterEvent;
using popup::book::models::BookMenu;
using testing_support::PlayerWorld;
using Json = nlohmann::json;

// The listener is added in the constructor, so it is in place before a test's first dispatch. What
// it returns follows the event's type in world.sent: a value of 1 with the reflect flag set is
// recorded as "1 reflect", without it as "1 quiet".
struct BookWorld {
    BookWorld() {
        world.record(AchievementCountEvent::ENEMYBOOK, [](const framework::Event& event) {
            const auto& count = static_cast<const AchievementCountEvent&>(event);
            return std::to_string(count.value()) + (count.isReflect() ? " reflect" : " quiet");
        });
    }
    popup::book::models::BookModel& book() { return world.get<popup::book::models::BookModel>(); }
    models::data::MonsterData& monster(const std::string& id) {
        return *world.get<models::MonsterDataModel>().getDataById(id);
    }
    models::data::StoryData& story(const std::string& id) {
        return *world.get<models::StoryDataModel>().getDataById(id);
    }
    // The live store: a test fills its data() before restoreData() and reads it again after
    // saveData().
    platform::LocalStore& store() { return world.game.stores.store("book"); }

    PlayerWorld world;
};

TEST(BookModel, TheFirstRegistrationUnlocksTheMonsterAndCountsForTheBookAchievements) {
    BookWorld w;
    // One event object is sent twice on purpose: the count must rise to 2, while the achievement
    // is announced for the first capture alone.
    BookRegisterEvent reused(BookRegisterEvent::ENEMY);
    reused.setParam("m001", 1);
    w.world.dispatch(reused);
    w.world.dispatch(reused);
    w.world.dispatch(BookRegisterEvent(BookRegisterEvent::ENEMY, "m002", 1, false));
    // A code that matches no monster must change nothing, so the announcements and the unlocked
    // total below both stay at two.
    w.world.dispatch(BookRegisterEvent(BookRegisterEvent::ENEMY, "nobody", 1));
    EXPECT_TRUE(w.monster("m001").unlock);
    EXPECT_EQ(w.monster("m001").count, 2);
    EXPECT_EQ(w.world.sent, (std::vector<std::string>{
                                "common.achievement.events.AchievementCountEvent.enemybook 1 reflect",
                                "common.achievement.events.AchievementCountEvent.enemybook 1 quiet"}));
    EXPECT_EQ(w.book().getEnemyUnlockNum(), 2);
    EXPECT_EQ(w.book().enemyList().size(), 4u);
    EXPECT_EQ(w.book().getStoryUnlockNum(), 0);
    w.world.get<models::UserModel>().restoreData();
    // The book counts feed the hero: 20 + int((30 × 2 + 15) × 0.05).
    EXPECT_EQ(w.world.get<models::UserModel>().getForceTotal(), 23);
}

TEST(BookModel, AFirstRunWithoutCapturesSavesEveryRowAsUnseenAndUncleared) {
    BookWorld w;
    // Nothing is stored beforehand, so the restore has no rows to read and the save must still
    // write one entry for each monster and story, m003 included.
    w.book().restoreData();
    w.book().saveData();
    EXPECT_EQ(w.store().data(),
              (Json{{"enemy", {{"m001", 0}, {"m002", 0}, {"m003", 0}, {"boss1", 0}}},
                    {"story", {{"opening", false}, {"story1", false}, {"ending", false}}}}));
}

// One device string and what the two stored stories must come out as: story1 is stored true,
// ending is stored false.
struct RestoreCase {
    const char* os;
    bool storyOne;
    bool ending;
};

TEST(BookModel, RestoreSetsCountsAndStoriesByTheDeviceAndCarriesUnknownCodes) {
    // Besides good values the store holds a count that is not a number (m003) and two codes
    // without a row (retired, old_story).
    const Json stored = {{"enemy", {{"m001", 4}, {"m002", 0}, {"m003", "x"}, {"retired", 9}}},
                         {"story", {{"story1", true}, {"ending", false}, {"old_story", true}}}};
    // On a desktop system every story the store names counts as cleared.
    for (const RestoreCase& row :
         {RestoreCase{"Linux", true, false}, RestoreCase{"iPhone OS 17", true, false},
          RestoreCase{"Windows 10", true, true}, RestoreCase{"Mac OS 14", true, true}}) {
        SCOPED_TRACE(row.os);
        // Set before the world is built, so the model sees this row's system from its first use.
        DeviceUtil::setDeviceStrings(row.os, "Apple");
        BookWorld w;
        w.store().data() = stored;
        w.book().restoreData();
        EXPECT_EQ(w.monster("m001").count, 4);
        EXPECT_TRUE(w.monster("m001").unlock);
        EXPECT_FALSE(w.monster("m002").unlock);
        EXPECT_EQ(w.story("story1").unlock, row.storyOne);
        EXPECT_EQ(w.story("ending").unlock, row.ending);
        // The store does not name this story, so it stays locked even where a stored false counts
        // as cleared.
        EXPECT_FALSE(w.story("opening").unlock);
        // The save must keep what it cannot match: retired is still 9 and old_story still true.
        // The unreadable m003 is written as 0, and on the desktop rows ending goes back as true
        // although it was read as false.
        w.book().saveData();
        EXPECT_EQ(w.store().data()["enemy"]["retired"], 9);
        EXPECT_EQ(w.store().data()["enemy"]["m003"], 0);
        EXPECT_EQ(w.store().data()["story"]["old_story"], true);
        EXPECT_EQ(w.store().data()["story"]["ending"], row.ending);
    }
    // The device strings are set by a static call and do not go away with the BookWorld, so they
    // are put back for the tests that run after this one.
    DeviceUtil::setDeviceStrings("Linux", "Linux");
}

TEST(BookModel, TheGridListsTheMonstersWithAPlaceInPlaceOrder) {
    BookWorld w;
    std::vector<std::string> cells;
    for (const auto* monster : w.book().getCapturableMonsterList()) cells.push_back(monster->id);
    // Of the four monsters in the enemy list m003 is left out, and m002 comes before m001, so the
    // order is not that of the ids.
    EXPECT_EQ(cells, (std::vector<std::string>{"m002", "m001", "boss1"}));
}

TEST(BookModel, TheTabIsKeptAndAnnounced) {
    BookWorld w;
    w.world.record(popup::book::events::BookMenuEvent::UPDATE, [](const framework::Event& event) {
        return static_cast<const popup::book::events::BookMenuEvent&>(event).menu().type();
    });
    // Tabs are compared by address: BookMenu::MONSTER and BookMenu::STORY are single shared
    // objects, and a copy would not match.
    EXPECT_EQ(&w.book().menu(), &BookMenu::MONSTER);
    w.book().changeMenu(BookMenu::STORY);
    EXPECT_EQ(&w.book().menu(), &BookMenu::STORY);
    EXPECT_EQ(w.world.sent.back(), "popup.book.events.BookMenuEvent.update story");
}

TEST(BookModel, TheWindowAndAMonsterPageAppearOnceTheirAtlasesAreLoaded) {
    using common::indicator::events::IndicatorEvent;
    // Declared before the world, so it is destroyed after it and still stands while the model is
    // torn down.
    testing_support::FakeAssets assets;
    for (const char* id : {"book", "story", "figure", "adventure_area1"})
        assets.addAtlas(id, {{"x", 0, 0, 4, 4}});
    BookWorld w;
    w.world.record(IndicatorEvent::START);
    w.world.record(IndicatorEvent::COMPLETE);
    w.world.record(popup::book::events::BookMonsterEvent::OPEN, [](const framework::Event& event) {
        return static_cast<const popup::book::events::BookMonsterEvent&>(event).data().id;
    });
    auto& root = w.world.game.root;
    w.book().openPopup(root);
    // The atlases are still pending here, so the root must stay empty until settle() lets the
    // loads finish.
    EXPECT_EQ(root->numChildren(), 0u);
    assets.settle();
    ASSERT_EQ(root->numChildren(), 1u);
    EXPECT_EQ(root->getChildAt(0), w.book().view().get());
    EXPECT_EQ(w.book().view()->modal()->alpha(), 0.5f);
    EXPECT_EQ(w.world.sent, (std::vector<std::string>{"common.indicator.events.IndicatorEvent.start",
                                                      "common.indicator.events.IndicatorEvent.complete"}));

    w.world.sent.clear();
    // The page needs the atlas of the monster's area too: "area1" leads to "adventure_area1",
    // which is why that one is among the fakes.
    w.monster("m001").bookArea = "area1";
    w.book().readyMonster(w.monster("m001"));
    assets.settle();
    EXPECT_EQ(w.world.sent, (std::vector<std::string>{"common.indicator.events.IndicatorEvent.start",
                                                      "common.indicator.events.IndicatorEvent.complete",
                                                      "popup.book.events.BookMenuEvent.open m001"}));

    // Closing lets go of the window's atlases and the monster page's; nothing else held them.
    w.book().closePopup();
    EXPECT_EQ(root->numChildren(), 0u);
    EXPECT_EQ(w.book().view(), nullptr);
    for (const char* id : {"book", "story", "figure", "adventure_area1"})
        EXPECT_FALSE(core::texture::TextureFactory::getInstance(id).isLoaded()) << id;
    // A second opening shows that the released atlases can be loaded again and the window rebuilt.
    w.book().openPopup(root);
    assets.settle();
    EXPECT_EQ(root->numChildren(), 1u);
    w.book().closePopup();
}

}  // namespace
