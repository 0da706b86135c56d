/*
 * Steps the home field tick by tick through a boss fight and a fever and pins the step on which
 * each stage happens. FieldRun enters the field, counts the steps and writes the tick into most
 * log lines, so one comparison checks order and timing together. The log is cleared between stages
 * where only the later lines matter. Expected step numbers count from the end of FieldRun's
 * constructor, so an event has to be dispatched before the first run() for them to hold. States of
 * monsters are shared objects and are compared by address, while those of the boss and the hero
 * are compared by value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/achievement/events/AchievementCountEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "events/ExpEvent.h"
#include "game/support/HomeFieldWorld.h"
#include "scenes/home/events/BossEvent.h"
#include "scenes/home/events/EnemyWaitingEvent.h"
#include "scenes/home/events/FeverEvent.h"
#include "scenes/home/events/FieldEvent.h"
#include "scenes/home/events/MeatEvent.h"
#include "scenes/story/events/StorySelectEvent.h"

namespace {

using core::scene::events::SceneChangeEvent;
using core::sound::events::SoundPlayEvent;
using scenes::home::events::BossEvent;
using scenes::home::events::FeverEvent;
using scenes::home::events::FieldEvent;
using scenes::home::events::MeatEvent;
using scenes::home::models::data::BossState;
using scenes::home::models::data::EnemyState;
using scenes::home::models::data::PlayerState;
using testing_support::HomeFieldWorld;

// Notes the events of a fight or a fever with the tick they came in.
struct FieldRun {
    // Records are set up before the field is entered; then one uncounted tick lets it take its
    // first step, and the log is emptied. Tick 1 is therefore the first step of the first run().
    // The recorders keep `this` and read `tick` when an event arrives, so a FieldRun must not be
    // copied or moved.
    FieldRun() {
        for (const auto type : {BossEvent::DROP, BossEvent::READY, FeverEvent::CARNAGE, FeverEvent::COMPLETE,
                                MeatEvent::REMOVE, FieldEvent::SHAKE, FieldEvent::ZOOM}) {
            w.world.record(type, [this](const framework::Event&) { return std::to_string(tick); });
        }
        w.world.record(SoundPlayEvent::SE, [this](const framework::Event& e) {
            return static_cast<const SoundPlayEvent&>(e).name() + " " + std::to_string(tick);
        });
        w.world.record(scenes::story::events::StorySelectEvent::SELECT, [](const framework::Event& e) {
            return static_cast<const scenes::story::events::StorySelectEvent&>(e).id();
        });
        // The time goes through std::to_string, which prints six decimals, hence "story 2.000000"
        // in the expected lists.
        w.world.record(SceneChangeEvent::START, [](const framework::Event& e) {
            const auto& change = static_cast<const SceneChangeEvent&>(e);
            return change.name() + " " + std::to_string(change.time());
        });
        w.enter();
        w.tick();
        w.world.sent.clear();
    }
    void run(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // Counted up before the step, so that an event sent during the step carries that
            // step's own number.
            ++tick;
            w.tick();
        }
    }

    HomeFieldWorld w;
    int tick = 0;
};

TEST(BossFight, TheBossLandsOnItsFortyFifthStepAndIsReadyOnItsSeventySeventhWhenTheHeroRollsIntoIt) {
    FieldRun f;
    f.w.dispatch(events::ExpEvent(events::ExpEvent::ADD, 1000));
    f.w.dispatch(BossEvent(BossEvent::APPEAR));
    const auto& bosses = f.w.get<scenes::home::models::BossModel>().bossList();
    ASSERT_EQ(bosses.size(), 1u);
    // The boss is listed as soon as it is asked for, but 44 steps pass without a line; the next
    // one brings the drop, the shake and two sounds.
    f.run(44);
    EXPECT_TRUE(f.w.world.sent.empty());
    f.run(1);
    EXPECT_FLOAT_EQ(bosses.front()->zPosition(), -17.5f);
    EXPECT_FLOAT_EQ(bosses.front()->zSpeed(), -4.5f);
    // The landing draws in every monster on the field in that same step, and no new ones may
    // appear from then on.
    for (const auto* enemy : f.w.enemies().enemyList()) EXPECT_EQ(&enemy->state(), &EnemyState::INVOLVED);
    EXPECT_FALSE(f.w.enemies().isRepop());
    // 45 + 32 = 77 is the step the boss becomes ready and is struck, and 77 + 40 = 117 the step of
    // the zoom. The story lines carry no tick, but they follow those of step 117 and the run stops
    // there, so they belong to that step too.
    f.run(32 + 40);
    EXPECT_EQ(
        f.w.world.sent,
        (std::vector<std::string>{
            "scenes.home.events.BossEvent.drop 45", "scenes.home.events.FieldEvent.shake 45",
            "core.sound.events.SoundPlayEvent.se se08_use_item 45",
            "core.sound.events.SoundPlayEvent.se se05_fall1 45", "scenes.home.events.BossEvent.ready 77",
            "core.sound.events.SoundPlayEvent.se se04_slash 77", "scenes.home.events.FieldEvent.zoom 117",
            "core.sound.events.SoundPlayEvent.se se_encount 117",
            "scenes.story.events.StorySelectEvent.select story1",
            "core.scene.events.SceneChangeEvent.start story 2.000000"}));
    EXPECT_EQ(bosses.front()->state(), BossState::Wait);
    EXPECT_EQ(bosses.front()->anime(), "boss1_1");
    // The negative x scale mirrors the boss, which is drawn at four times its size.
    EXPECT_EQ(bosses.front()->scale(), (platform::Point{-4, 4}));
    const auto& hero = *f.w.players().playerList().front();
    EXPECT_EQ(hero.state(), PlayerState::Attack);
    EXPECT_FLOAT_EQ(hero.zPosition(), -40);
    EXPECT_EQ(hero.anime(), "chara_101_attack13");
}

// The rolling attack finds a ready boss by a box from 180 px left to 180 px right of its feet and from
// 300 px above them to 60 px below, edges included.
TEST(BossFight, AReadyBossIsFoundWithinItsBoxEdgesIncluded) {
    // Uses the plain world and not FieldRun, because the listener has to be on the bus before
    // enter().
    HomeFieldWorld w;
    std::vector<bool> found;
    // Heard before the rolling attack's command, which takes the boss out of its ready state.
    w.world.game.context->bus().addListener(BossEvent::READY, [&w, &found](const framework::Event&) {
        auto& bosses = w.get<scenes::home::models::BossModel>();
        const platform::Point at = bosses.bossList().front()->position();
        // The first two offsets are opposite corners of the box, top right and bottom left, and
        // must hit. Each of the other four lies one pixel beyond a single side, such as 181
        // against 180, and must miss.
        for (const auto& [dx, dy] :
             {std::pair{180.0f, -300.0f}, std::pair{-180.0f, 60.0f}, std::pair{181.0f, 0.0f},
              std::pair{-181.0f, 0.0f}, std::pair{0.0f, 61.0f}, std::pair{0.0f, -301.0f}}) {
            found.push_back(bosses.getAliveBossOnSwipe({at.x + dx, at.y + dy}) != nullptr);
        }
    });
    w.enter();
    w.tick();
    w.dispatch(events::ExpEvent(events::ExpEvent::ADD, 1000));
    w.dispatch(BossEvent(BossEvent::APPEAR));
    // Long enough to pass step 77, on which the boss becomes ready. The comparison below also
    // proves that this happened exactly once: no event would leave the list empty, two would give
    // twelve entries.
    w.tick(80);
    EXPECT_EQ(found, (std::vector<bool>{true, true, false, false, false, false}));
}

TEST(BossFight, AskedWhileTheHeroWalksHomeTheBossFallsOnceItWaits) {
    FieldRun f;
    auto& enemies = f.w.enemies().enemyList();
    // Aims 30 px above the feet of the first monster, to send the hero out; 21 steps later he is
    // on his way back.
    f.w.swipe(scenes::home::events::SwipeEvent::START,
              {enemies.front()->position().x, enemies.front()->position().y - 30});
    f.run(21);
    ASSERT_EQ(f.w.players().playerList().front()->state(), PlayerState::Retreat);
    f.w.dispatch(BossEvent(BossEvent::APPEAR));
    // The request is held, not dropped: the boss joins the list within the next 24 steps without
    // being asked for again.
    EXPECT_TRUE(f.w.get<scenes::home::models::BossModel>().bossList().empty());
    f.run(24);
    EXPECT_EQ(f.w.get<scenes::home::models::BossModel>().bossList().size(), 1u);
}

TEST(BossFight, ABossStoryWithoutItsMonsterGoesStraightToTheStory) {
    FieldRun f;
    // The row is changed in the model itself, so the field finds the altered name when the boss is
    // asked for.
    f.w.get<models::StoryDataModel>().getDataById("story1")->boss = "nobody";
    f.w.dispatch(BossEvent(BossEvent::APPEAR));
    EXPECT_TRUE(f.w.get<scenes::home::models::BossModel>().bossList().empty());
    // No step is run before this check: the story is selected and the scene change requested
    // within the dispatch, with no drop, strike or zoom.
    EXPECT_EQ(f.w.world.sent,
              (std::vector<std::string>{"scenes.story.events.StorySelectEvent.select story1",
                                        "core.scene.events.SceneChangeEvent.start story 2.000000"}));
}

// The steps traced here are 54 for the carnage, 75 for the strike, 76 for the wave and 112 for the
// end.
TEST(Fever, TheMeatOrdersTheCarnageOnItsFiftyFourthStepAndFadesOutByItsHundredTwelfth) {
    FieldRun f;
    using scenes::home::events::EnemyWaitingEvent;
    f.w.world.record(EnemyWaitingEvent::START);
    f.w.world.record(EnemyWaitingEvent::COMPLETE);
    f.w.world.record(common::achievement::events::AchievementCountEvent::FEVER);
    f.w.world.record(common::tutorial::events::TutorialEvent::READY, [](const framework::Event& e) {
        return static_cast<const common::tutorial::events::TutorialEvent&>(e).id();
    });
    f.w.get<models::UserModel>().addFeverItem(1);
    f.w.dispatch(FeverEvent(FeverEvent::START));
    // The start readies the script "stage01_101" and takes the waiting mark away at once.
    EXPECT_EQ(f.w.world.sent,
              (std::vector<std::string>{"common.tutorial.events.TutorialEvent.ready stage01_101",
                                        "scenes.home.events.EnemyWaitingEvent.complete"}));
    f.w.world.sent.clear();
    f.run(53);
    EXPECT_TRUE(f.w.world.sent.empty());
    f.run(1);
    EXPECT_EQ(f.w.world.sent.size(), 3u);  // CARNAGE, then the shake and its sound
    for (const auto* enemy : f.w.enemies().enemyList()) EXPECT_EQ(&enemy->state(), &EnemyState::RESERVED);
    // The strike 0.35 s later knocks every monster away, the wave of sure captures follows a tick on.
    f.run(21);
    for (const auto* enemy : f.w.enemies().enemyList()) EXPECT_EQ(&enemy->state(), &EnemyState::DEFEATED);
    f.run(1);
    int wave = 0, rare = 0;
    for (const auto* enemy : f.w.enemies().enemyList()) {
        // Monsters knocked away are still in the list one tick later, so they are passed over and
        // only the new wave is counted.
        if (&enemy->state() == &EnemyState::DEFEATED) continue;
        ++wave;
        EXPECT_EQ(enemy->param().capture(), 100);
        rare += f.w.get<models::MonsterDataModel>().getDataById(enemy->param().type())->rarity > 1;
    }
    EXPECT_EQ(wave, 20);
    EXPECT_GE(rare, 1);
    EXPECT_TRUE(f.w.enemies().repopList().empty());
    EXPECT_TRUE(f.w.enemies().isRepop());
    for (const auto& line : f.w.world.sent) {
        EXPECT_EQ(line.find("EnemyWaitingEvent.start"), std::string::npos)
            << "no waiting mark during a fever";
    }
    EXPECT_EQ(std::count(f.w.world.sent.begin(), f.w.world.sent.end(),
                         "common.achievement.events.AchievementCountEvent.fever"),
              1);
    f.w.world.sent.clear();
    // The run stands at step 54 + 21 + 1 = 76, which leaves 36 steps to the 112th.
    f.run(112 - 76);
    EXPECT_EQ(f.w.world.sent, (std::vector<std::string>{"scenes.home.events.FeverEvent.complete 112",
                                                        "scenes.home.events.MeatEvent.remove 112"}));
    f.run(100);
    EXPECT_EQ(f.w.get<models::UserModel>().meat(), 0);
}

// The first fever of the game brings exactly one rare monster, at the front of the middle line.
TEST(Fever, TheWavesRareMonstersStandAtTheFrontOfTheMiddleLines) {
    FieldRun f;
    using common::tutorial::events::TutorialEvent;
    // Sent before the recorders are added, so that this opening of the lesson stays out of the
    // list compared below.
    f.w.dispatch(TutorialEvent(TutorialEvent::READY, "fever001"));
    for (const auto type : {TutorialEvent::READY, TutorialEvent::START, TutorialEvent::COMPLETE}) {
        f.w.world.record(type,
                         [](const framework::Event& e) { return static_cast<const TutorialEvent&>(e).id(); });
    }
    f.w.home().startFever();
    // 54 + 22 = 76, the step on which the wave comes in.
    f.run(54 + 22);
    // The wave ends the fever's lesson and starts the next one.
    std::vector<std::string> scripts;
    for (const auto& line : f.w.world.sent) {
        if (line.rfind("common.tutorial", 0) == 0) scripts.push_back(line);
    }
    EXPECT_EQ(scripts, (std::vector<std::string>{"common.tutorial.events.TutorialEvent.ready stage01_101",
                                                 "common.tutorial.events.TutorialEvent.complete fever001",
                                                 "common.tutorial.events.TutorialEvent.ready stage01_201",
                                                 "common.tutorial.events.TutorialEvent.start stage01_201"}));
    const scenes::home::models::data::Enemy* first = nullptr;
    for (const auto* enemy : f.w.enemies().enemyList()) {
        if (&enemy->state() != &EnemyState::DEFEATED && (!first || enemy->id() < first->id())) first = enemy;
    }
    ASSERT_NE(first, nullptr);
    EXPECT_GT(f.w.get<models::MonsterDataModel>().getDataById(first->param().type())->rarity, 1);
    EXPECT_EQ(first->location().lineId(), 2);
    EXPECT_EQ(first->location().order(), 1);
}

}  // namespace
