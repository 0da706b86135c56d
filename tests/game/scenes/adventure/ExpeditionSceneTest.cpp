/*
 * Plays whole expeditions through the real scene, from the gate's events to the return home. The
 * catch is drawn and booked first, then the field is shown, banners announce new kinds during the
 * run, and the result window closes it. The tests move time with frames and read three places: the
 * models, the saved stores and the ordered notes in `sent`. Anything that depends on the draw is
 * worked out from the drawn list itself, so the seeds matter only where a test needs certain kinds
 * or wave counts to occur.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Logger.h"
#include "common/achievement/models/AchievementModel.h"
#include "common/tutorial/models/TutorialModel.h"
#include "game/scenes/adventure/ExpeditionWorld.h"
#include "platform/display/ScrollContainer.h"
#include "platform/display/SliceImage.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/store/MemoryLocalStore.h"
#include "scenes/adventure/views/ResultMonsterView.h"
#include "scenes/cage/models/CageModel.h"

namespace {

using testing_support::ExpeditionWorld;

// A kind that was not drawn has no entry, so callers ask with contains before they use at.
std::map<std::string, int> countByKind(const std::vector<const models::data::MonsterData*>& list) {
    std::map<std::string, int> counts;
    for (const auto* monster : list) ++counts[monster->id];
    return counts;
}

std::int64_t cageNum(ExpeditionWorld& world, const std::string& id) {
    for (const auto& kind : world.get<scenes::cage::models::CageModel>().monsterList()) {
        if (kind.id == id) return kind.num;
    }
    // A kind the cage has never received counts as 0, not as a failure.
    return 0;
}

// Over seeded draws: everything the catch is worth is booked, once, before the run is shown, and
// written to the stores at once.
TEST(ExpeditionScene, SettlementBooksTheWholeCatchBeforeTheRunIsShown) {
    std::set<int> wavesSeen;
    // These eight seeds together have to bring up each wave count, which the check after the loop
    // demands. A change in the order of random draws can therefore fail that check alone.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ExpeditionWorld world(seed);
        // Set before depart, because the settlement compares the draw with what the book holds at
        // that moment.
        world.monster("m3").count = 2;  // met before: never new
        world.monster("m3").unlock = true;
        ASSERT_TRUE(world.depart());
        EXPECT_TRUE(world.shown<scenes::adventure::views::FieldView>());
        // The run has hardly begun here, so what is checked below was booked before it and not
        // during it.
        EXPECT_LE(world.get<scenes::adventure::models::AdventureFieldModel>().frame(), 1);

        auto& adventure = world.adventure();
        const int waveNum = adventure.waveNum();
        wavesSeen.insert(waveNum);
        ASSERT_GE(waveNum, 2);
        ASSERT_LE(waveNum, 4);
        const auto counts = countByKind(adventure.monsterList());
        // Two monsters per pass and two more: W 2 catches six, W 4 catches ten.
        EXPECT_EQ(adventure.monsterList().size(), static_cast<std::size_t>(2 * waveNum + 2));

        int newKinds = 0;
        for (const char* id : {"m1", "m2", "m3"}) {
            const int drawn = counts.contains(id) ? counts.at(id) : 0;
            const int before = std::string(id) == "m3" ? 2 : 0;
            EXPECT_EQ(world.monster(id).count, before + drawn) << id;
            EXPECT_EQ(cageNum(world, id), drawn) << id;
            // New means drawn now and never counted before. m3 starts at 2, so it stays known
            // however often it is drawn.
            const bool isNew = drawn > 0 && before == 0;
            EXPECT_EQ(adventure.checkNewMonster(id), isNew) << id;
            newKinds += isNew;
            auto& book = static_cast<platform::MemoryLocalStore&>(world.shell.stores.store("book"));
            // A kind that was not drawn may have no entry in the saved book, so a missing one is
            // read as 0.
            EXPECT_EQ(book.saved()["enemy"].value(id, std::int64_t{0}), before + drawn) << id;
        }
        auto& achievements = world.get<common::achievement::models::AchievementModel>();
        // "capture" counts monsters and "enemybook" counts kinds: two m1 and four m2 would give 6
        // and 2.
        EXPECT_EQ(achievements.getCurrentValue("capture"), 2 * waveNum + 2);
        EXPECT_EQ(achievements.getCurrentValue("enemybook"), newKinds);
        auto& user = world.get<models::UserModel>();
        EXPECT_EQ(user.gold(), ExpeditionWorld::GOLD - ExpeditionWorld::COST);
        // The area gives its cool-down in seconds, the user model answers in milliseconds.
        EXPECT_EQ(user.getRemainingCoolAdventureTime(), ExpeditionWorld::COOL_TIME * 1000);
        EXPECT_TRUE(world.get<common::tutorial::models::TutorialModel>().checkComplete("expedition001"));
        // One save notice covers the whole settlement, however many models it changed.
        EXPECT_EQ(world.count("save"), 1u);
        auto& userStore = static_cast<platform::MemoryLocalStore&>(world.shell.stores.store("user"));
        EXPECT_EQ(userStore.saved()["gold"], ExpeditionWorld::GOLD - ExpeditionWorld::COST);

        world.frames(600);  // the run books nothing more
        EXPECT_EQ(world.count("save"), 1u);
        EXPECT_EQ(user.gold(), ExpeditionWorld::GOLD - ExpeditionWorld::COST);
    }
    EXPECT_EQ(wavesSeen, (std::set<int>{2, 3, 4}));
}

// The last coin pays for an expedition, and its cool-down lasts the area's own seconds, below the cap of
// the longest cool time.
TEST(ExpeditionScene, GoldEqualToTheCostPaysAndTheGateCoolsForTheAreasSeconds) {
    // "near" costs exactly the 1000 coins the player has: equality has to pass, and nothing is
    // left over.
    ExpeditionWorld world;
    ASSERT_TRUE(world.depart("near"));
    world.frames(3);
    EXPECT_EQ(world.count("scene home"), 0u);
    EXPECT_NE(world.shown<scenes::adventure::views::FieldView>(), nullptr);
    EXPECT_EQ(world.get<models::UserModel>().gold(), 0);
    // Some frames have passed since the payment, so up to 100 ms may be gone from the 60000.
    EXPECT_NEAR(world.get<models::UserModel>().getRemainingCoolAdventureTime(),
                ExpeditionWorld::SHORT_COOL_TIME * 1000, 100);
}

// An area id and the full log line its refusal must write; the text is compared whole, prefix
// included.
struct RefusalCase {
    const char* area;
    const char* logged;
};

TEST(ExpeditionScene, AnExpeditionThatCannotBePaidOrCaughtChargesNothingAndGoesHome) {
    const std::vector<RefusalCase> table = {
        {"dear", "ERROR: expedition refused: the gold does not cover the cost of \"dear\""},
        {"empty", "ERROR: expedition refused: the area \"empty\" has no monster to catch"},
        {"nowhere", "ERROR: expedition refused: no area was chosen"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.area);
        // The log is shared by all worlds, so a line left by an earlier row must not satisfy this
        // one.
        Logger::clearLogs();
        ExpeditionWorld world;
        // Even a refused expedition shows the scene's root first, so depart still succeeds; the
        // way home follows within the next frames.
        ASSERT_TRUE(world.depart(row.area));
        world.frames(3);
        EXPECT_EQ(world.count("scene home"), 1u);
        EXPECT_FALSE(world.shown<scenes::adventure::views::FieldView>());
        const auto& logs = Logger::logs();
        EXPECT_NE(std::find(logs.begin(), logs.end(), row.logged), logs.end());
        EXPECT_EQ(world.get<models::UserModel>().gold(), ExpeditionWorld::GOLD);
        EXPECT_EQ(world.get<models::UserModel>().getRemainingCoolAdventureTime(), 0);
        EXPECT_EQ(world.count("save"), 0u);
        EXPECT_TRUE(world.adventure().monsterList().empty());
        for (const char* id : {"m1", "m2", "m3"}) EXPECT_EQ(world.monster(id).count, 0) << id;
        // The tutorial step counts as done only after an expedition that really took place.
        EXPECT_FALSE(world.get<common::tutorial::models::TutorialModel>().checkComplete("expedition001"));
    }
}

// A whole expedition: the new kinds' banners one at a time, untouchable, 110 ticks each; then the
// result window, untouchable while it pops in, listing the catch by kind with counts and NEW marks; its
// close button goes home once.
TEST(ExpeditionScene, BannersOneAtATimeThenTheResultListsTheCatchAndGoesHome) {
    // The test needs a draw that holds m1 or m2, since m3 is already known and gets no banner; the
    // assertion on expectedOpens guards this choice of seed.
    ExpeditionWorld world(3);
    world.monster("m3").count = 1;
    ASSERT_TRUE(world.depart());
    const auto& drawn = world.adventure().monsterList();
    std::vector<std::string> firstOrder;  // the kinds in order of first draw
    // Banners and result cells both follow the order in which kinds were first drawn: m2, m1, m2,
    // m3 gives m2, m1, m3.
    for (const auto* monster : drawn) {
        if (std::find(firstOrder.begin(), firstOrder.end(), monster->id) == firstOrder.end()) {
            firstOrder.push_back(monster->id);
        }
    }
    std::vector<std::string> expectedOpens;
    for (const auto& id : firstOrder) {
        if (id != "m3") expectedOpens.push_back("open " + id);
    }
    ASSERT_FALSE(expectedOpens.empty());

    std::vector<int> openFrames, closeFrames;
    scenes::adventure::views::ResultView* result = nullptr;
    // Ends as soon as the result window accepts touches; 900 frames only bound the wait in case it
    // never does.
    for (int frame = 0; frame < 900 && !result; ++frame) {
        // Remembers how many notes there were, so that only those added by this one frame are
        // given its number.
        const std::size_t before = world.sent.size();
        world.frames(1);
        for (std::size_t i = before; i < world.sent.size(); ++i) {
            if (world.sent[i].starts_with("open ")) openFrames.push_back(frame);
            if (world.sent[i] == "close") closeFrames.push_back(frame);
        }
        int banners = 0;
        if (auto* banner = world.shown<scenes::adventure::views::FirstCatchView>()) {
            ++banners;
            EXPECT_FALSE(banner->touchable());
        }
        ASSERT_LE(banners, 1);
        auto* window = world.shown<scenes::adventure::views::ResultView>();
        if (window && window->touchable()) result = window;
    }
    ASSERT_TRUE(result);
    std::vector<std::string> opens;
    for (const auto& line : world.sent) {
        if (line.starts_with("open ")) opens.push_back(line);
    }
    EXPECT_EQ(opens, expectedOpens);
    // Each opened banner must also have closed before the result is usable; equal sizes make the
    // indexing below valid.
    ASSERT_EQ(closeFrames.size(), openFrames.size());
    for (std::size_t i = 0; i < openFrames.size(); ++i) {
        EXPECT_EQ(closeFrames[i] - openFrames[i], 110) << "banner " << i;
        if (i > 0) {
            // The next banner may open in the very frame in which the last one closes, but not
            // earlier.
            EXPECT_GE(openFrames[i], closeFrames[i - 1]);
        }
    }
    EXPECT_EQ(world.count("se se01_get"), expectedOpens.size());
    EXPECT_EQ(world.count("se j04_clear"), 1u);

    auto& cells = result->list().content();
    ASSERT_EQ(cells.numChildren(), firstOrder.size());
    const auto counts = countByKind(drawn);
    for (std::size_t i = 0; i < firstOrder.size(); ++i) {
        // The cast to a reference throws for a child of another type, so a wrong cell fails the
        // test at once.
        auto& cell = dynamic_cast<scenes::adventure::views::ResultMonsterView&>(*cells.getChildAt(i));
        EXPECT_EQ(cell.data().id, firstOrder[i]);
        EXPECT_EQ(cell.count(), counts.at(firstOrder[i]));
        // The mark is judged by the book as it was before the expedition: m3 had a count of 1 and
        // stays unmarked.
        EXPECT_EQ(cell.newIcon().alpha(), firstOrder[i] == "m3" ? 0 : 1) << firstOrder[i];
    }

    // Worked out once before the first tap, because that tap already starts the scene change.
    const auto button = testing_support::ShellWorld::centreOf(result->button());
    world.shell.tap(button);
    world.shell.tap(button);
    // The scene change's cover takes the second tap; one that reaches the button itself does nothing.
    platform::Touch late;
    late.set(platform::TouchPhase::Ended, button, &result->button());
    platform::TouchEvent lateTap(late);
    // Sent straight to the button, past the cover, to prove that the button itself ignores a
    // second press.
    result->button().dispatchTouch(lateTap);
    world.frames(1);
    EXPECT_EQ(world.count("scene home"), 1u);
    EXPECT_EQ(world.count("se se02_cancel"), 1u);
}

TEST(ExpeditionScene, TheResultWindowTakesNoTouchWhileItPopsIn) {
    ExpeditionWorld world;
    ASSERT_TRUE(world.depart());
    scenes::adventure::views::ResultView* window = nullptr;
    for (int frame = 0; frame < 900 && !window; ++frame) {
        world.frames(1);
        window = world.shown<scenes::adventure::views::ResultView>();
    }
    ASSERT_TRUE(window);
    // The loop stops in the first frame that shows the window, while it is still popping in.
    EXPECT_FALSE(window->touchable());
    // Tapped too early on purpose. The last check makes sure this tap is not kept and acted on
    // once the window accepts touches.
    world.shell.tap(testing_support::ShellWorld::centreOf(window->button()));
    world.frames(14);
    EXPECT_TRUE(window->touchable());
    EXPECT_EQ(world.count("scene home"), 0u);
}

// Leaving with banners waiting: the queue is emptied and no banner opens afterwards; what the model
// knows of the expedition stays.
TEST(ExpeditionScene, LeavingForgetsTheWaitingBanners) {
    ExpeditionWorld world(3);
    ASSERT_TRUE(world.depart());
    auto& adventure = world.adventure();
    // Three kinds are reported in a row: one banner opens at once and the other two wait, so the
    // notes hold a single open.
    adventure.checkFirstCatch("m1");
    adventure.checkFirstCatch("m2");
    adventure.checkFirstCatch("m3");
    ASSERT_EQ(world.count("open m1") + world.count("open m2") + world.count("open m3"), 1u);
    world.frames(10);
    using core::scene::events::SceneChangeEvent;
    world.dispatch(SceneChangeEvent(SceneChangeEvent::START, "title"));
    world.frames(60);
    ASSERT_FALSE(world.shown<scenes::adventure::views::AdventureView>());
    const std::size_t opens = world.count("open m1") + world.count("open m2") + world.count("open m3");
    EXPECT_EQ(opens, 1u);
    EXPECT_FALSE(world.shown<scenes::adventure::views::FirstCatchView>());
    // A closing banner is what lets the next one open. Sending the notice by hand shows that no
    // kind is left waiting.
    world.dispatch(
        scenes::adventure::events::FirstCatchEvent(scenes::adventure::events::FirstCatchEvent::CLOSE));
    EXPECT_EQ(world.count("open m1") + world.count("open m2") + world.count("open m3"), 1u);
    // Nothing was known before this expedition, so each drawn kind is still reported as new after
    // the scene has gone.
    for (const auto* monster : adventure.monsterList()) EXPECT_TRUE(adventure.checkNewMonster(monster->id));
    // An id that was never drawn is answered with false.
    EXPECT_FALSE(adventure.checkNewMonster("m9"));
}

}  // namespace
