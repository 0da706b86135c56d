/*
 * Plays the first story's field tick by tick and compares positions, frames and visibility with
 * fixed values for each phase: the starting layout, the run-in and camera pan, the fight and the
 * change of picture. The fixture notes the tick on which the field first appears, and the early
 * phases are counted from there. The fight is counted from the end of the opening script instead,
 * because tapping through it takes no fixed time. Samples have to be listed in rising order, as
 * the game only runs forward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Logger.h"
#include "common/tutorial/events/TutorialDisplayEvent.h"
#include "core/texture/TextureFactory.h"
#include "game/scenes/story/StoryGame.h"
#include "models/MonsterDataModel.h"
#include "models/data/TutorialData.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "platform/display/TiledImage.h"
#include "scenes/story/events/StoryAreaChangeEvent.h"
#include "scenes/story/views/StoryFieldView.h"

namespace {

using scenes::story::views::StoryFieldView;
using testing_support::OPENING_COMPLETE;
using testing_support::OPENING_START;
using testing_support::StoryGame;

// The name of the "chara" region an image shows.
std::string frameOf(const platform::SliceImage& image) {
    auto& chara = core::texture::TextureFactory::getInstance("chara");
    for (const char* name : {"chara_101_move1", "chara_101_move2", "chara_101_attack11", "chara_101_attack12",
                             "chara_101_attack13", "zuba_01", "zuba_02", "zuba_03", "zuba_04"}) {
        // An image carries no name, so its region is compared with each candidate's. A region
        // outside this list gives "?", which makes the failing check readable.
        if (chara.getRegion(name) == image.region()) return name;
    }
    return "?";
}

bool logged(const std::string& line) {
    const auto& logs = Logger::logs();
    return std::find(logs.begin(), logs.end(), line) != logs.end();
}

// The first story's field, entered on a full EXP bar, from its first tick on.
struct FieldGame : StoryGame {
    FieldGame() {
        fillExpBar();
        enter("story1");
        // The field appears some frames after entry. If it has not come within 60, the pointer
        // stays null, so every test asserts it before use.
        framesUntil([this] { return (field = findFirst<StoryFieldView>()) != nullptr; }, 60);
        firstTick = ticks;
    }
    // Ticks since the field's timeline started.
    int step() const { return ticks - firstTick + 1; }
    // Returns at once when the target has already passed.
    void frameUntilStep(int target) {
        while (step() < target) frames(1);
    }
    StoryFieldView* field = nullptr;
    int firstTick = 0;
};

TEST(StoryField, StandsTheCharactersAndTheLayersWhereTheEpisodeStarts) {
    if (!StoryGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    FieldGame game;
    ASSERT_NE(game.field, nullptr);
    const StoryFieldView& field = *game.field;
    const auto& boss = *game.get<models::MonsterDataModel>().getDataById("b01");
    const auto frame = core::texture::TextureFactory::getInstance("chara").getFrame("b01_1");
    // The frame's offset is added to the pivot, so that the boss turns and stands on the same
    // point of the picture; without a frame the offset is zero.
    const platform::Point bossFrame = frame ? platform::Point{frame->x, frame->y} : platform::Point{};
    const platform::Rect hero =
        core::texture::TextureFactory::getInstance("chara").getRegion("chara_101_move1");
    struct Placed {
        const char* name;
        const platform::DisplayObject& image;
        platform::Point at, pivot, scale;
    };
    // A negative horizontal scale mirrors the image, as for the boss and the slash. The hero's
    // pivot is the middle of its lower edge, rounded down to a whole pixel, so its position is
    // where the feet stand.
    for (const Placed& p : {
             Placed{"boss",
                    *field.enemy(),
                    {-120, 720},
                    {boss.foot.x + bossFrame.x, boss.foot.y + bossFrame.y},
                    {-4, 4}},
             Placed{"hero", *field.player(), {740, 720}, {std::floor(hero.width / 2), hero.height}, {4, 4}},
             Placed{"cage", *field.cage(), {320, 0}, {20, 40}, {4, 4}},
             Placed{"slash", *field.effect(), {320, 720}, {0, 30}, {-4, 4}},
         }) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ((platform::Point{p.image.x(), p.image.y()}), p.at);
        EXPECT_EQ((platform::Point{p.image.pivotX(), p.image.pivotY()}), p.pivot);
        EXPECT_EQ((platform::Point{p.image.scaleX(), p.image.scaleY()}), p.scale);
    }
    EXPECT_FALSE(field.effect()->visible());
    // The player's grandparent is the band that holds the stage; it clips to a square of 640 that
    // starts 160 below the top.
    EXPECT_EQ(field.player()->parent()->parent()->clipRect(), (platform::Rect{0, 160, 640, 640}));
    ASSERT_FALSE(field.scrollingLayers().empty());
    for (const auto& layer : field.scrollingLayers()) {
        EXPECT_EQ((platform::Point{layer->x(), layer->y()}), (platform::Point{-320, 960}));
        EXPECT_EQ(layer->scaleX(), 4);
        // With the pivot at the region's full height, a layer's y is its lower edge.
        EXPECT_EQ(layer->pivotY(), layer->region().height);
    }
    EXPECT_EQ((platform::Point{field.cover()->width(), field.cover()->height()}),
              (platform::Point{640, 960}));
}

// The run-in and the camera pan, sampled at chosen ticks of their phases.
TEST(StoryField, RunsInAndPansOnItsTicks) {
    if (!StoryGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    FieldGame game;
    ASSERT_NE(game.field, nullptr);
    const StoryFieldView& field = *game.field;
    // The run-in goes from 740 to 240 between steps 60 and 120 along a quarter sine. Step 70 is a
    // sixth of the way, so the angle is a sixth of pi / 2, or pi / 12, and the hero has covered
    // about 129 of the 500.
    const float heroOut = static_cast<float>(740 - 500 * std::sin(std::numbers::pi / 12));
    struct Sample {
        int step;
        float cover, heroX, bossX, tileOffset, layerX;
        const char* heroFrame;
    };
    // The cover is gone by step 60. The ground moves 2 per step up to step 160 (320), then slows
    // down and rests at 499. From step 340 to 440 the pan shifts hero, boss and layers together by
    // 2 per step, so at 390 each is 100 further right.
    for (const Sample& s : {
             Sample{30, 0.5F, 740, -120, 60, -320, "chara_101_move1"},
             Sample{60, 0, 740, -120, 120, -320, "chara_101_move1"},
             Sample{70, 0, heroOut, -120, 140, -320, "chara_101_move2"},
             Sample{120, 0, 240, -120, 240, -320, "chara_101_move1"},
             Sample{140, 0, 280, -120, 280, -320, "chara_101_move1"},
             Sample{160, 0, 320, -120, 320, -320, "chara_101_move1"},
             Sample{235, 0, 320, -120, 466, -320, "chara_101_move2"},
             Sample{249, 0, 320, -120, 483.5F, -320, "chara_101_move2"},
             Sample{280, 0, 320, -120, 499, -320, "chara_101_move1"},
             Sample{340, 0, 320, -120, 499, -320, "chara_101_move1"},
             Sample{390, 0, 420, -20, 499, -220, "chara_101_move1"},
             Sample{440, 0, 520, 80, 499, -120, "chara_101_move1"},
         }) {
        game.frameUntilStep(s.step);
        SCOPED_TRACE(s.step);
        EXPECT_NEAR(field.cover()->alpha(), s.cover, 0.01);
        EXPECT_NEAR(field.player()->x(), s.heroX, 0.5);
        EXPECT_NEAR(field.enemy()->x(), s.bossX, 0.01);
        EXPECT_NEAR(field.tileOffset(), s.tileOffset, 0.01);
        EXPECT_NEAR(field.scrollingLayers().front()->x(), s.layerX, 0.01);
        EXPECT_EQ(frameOf(*field.player()), s.heroFrame);
    }
    // Pins the script's start to one exact step, 30 after the pan has ended.
    game.frameUntilStep(469);
    EXPECT_FALSE(game.noted(OPENING_START));
    game.frameUntilStep(470);
    EXPECT_TRUE(game.noted(OPENING_START));
}

// The fight and the boss's fall, sampled at chosen ticks from the end of the opening script.
TEST(StoryField, FightsAndThrowsTheBossOnItsTicks) {
    if (!StoryGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    FieldGame game;
    ASSERT_NE(game.field, nullptr);
    const StoryFieldView& field = *game.field;
    ASSERT_TRUE(game.framesUntil([&] { return game.noted(OPENING_START); }, 600));
    ASSERT_TRUE(game.tapThrough([&] { return game.noted(OPENING_COMPLETE); }));
    // The samples count from this tick, so the number of taps the script needed does not matter.
    const int start = game.tickOf(OPENING_COMPLETE);
    struct Sample {
        int tick;
        float heroX, bossX;
        const char* heroFrame;
        bool slash;
    };
    // A 0 or a null pointer marks a value that is not checked at that tick; only the slash is
    // checked in every row. Ticks 31 and 32 fix the exact moment it vanishes. Hero and boss stand
    // 40 apart at a blow and 240 apart at tick 40, between two of them.
    for (const Sample& s : {
             Sample{10, 0, 0, "chara_101_attack11", false},
             Sample{20, 340, 300, "chara_101_attack13", true},
             Sample{31, 0, 0, nullptr, true},
             Sample{32, 0, 0, nullptr, false},
             Sample{40, 440, 200, "chara_101_move1", false},
             Sample{60, 340, 300, "chara_101_attack13", true},
             Sample{140, 340, 300, "chara_101_attack13", true},
             Sample{152, 0, 0, nullptr, false},
         }) {
        game.framesUntil([&] { return game.ticks - start >= s.tick; });
        SCOPED_TRACE(s.tick);
        if (s.heroX) {
            EXPECT_NEAR(field.player()->x(), s.heroX, 0.01);
        }
        if (s.bossX) {
            EXPECT_NEAR(field.enemy()->x(), s.bossX, 0.01);
        }
        if (s.heroFrame) {
            EXPECT_EQ(frameOf(*field.player()), s.heroFrame);
        }
        EXPECT_EQ(field.effect()->visible(), s.slash);
    }
    game.framesUntil([&] { return game.ticks - start >= 170; });
    // The thrown boss has made two full turns, -4 pi, and ends beyond the left edge. Its pivot is
    // now its centre instead of its foot, because it spins around its middle.
    const auto& boss = *game.get<models::MonsterDataModel>().getDataById("b01");
    const auto frame = core::texture::TextureFactory::getInstance("chara").getFrame("b01_1");
    EXPECT_NEAR(field.enemy()->x(), -160, 0.01);
    EXPECT_NEAR(field.enemy()->y(), 400, 0.01);
    EXPECT_NEAR(field.enemy()->rotation(), -4 * std::numbers::pi, 1e-4);
    EXPECT_EQ(field.enemy()->pivotY(), boss.center.y + (frame ? frame->y : 0));
}

// A script line "area:<region>:<out>:<in>" fades the field to black, puts the picture in place of the
// whole stage and fades back, then lets the script go on; a picture the atlas lacks is logged and left out.
TEST(StoryField, AnAreaLineReplacesTheStageByItsPictureBetweenTwoFades) {
    if (!StoryGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    // The second name has no picture in the atlas: the stage must still be cleared and the script
    // must still go on.
    for (const std::string region : {"event_30100", "no_such_area"}) {
        SCOPED_TRACE(region);
        FieldGame game;
        ASSERT_NE(game.field, nullptr);
        StoryFieldView& field = *game.field;
        ASSERT_TRUE(game.framesUntil([&] { return game.noted(OPENING_START); }, 600));
        game.record(common::tutorial::events::TutorialEvent::NEXT, testing_support::storyEventName);
        game.record(common::tutorial::events::TutorialDisplayEvent::SHOW);
        // What was sent up to here belongs to the opening; the checks below need a log that stays
        // empty until the fade has ended.
        game.sent.clear();
        Logger::clearLogs();
        // Fetched before the change, as the player leaves the stage with everything else in the
        // band.
        const auto band = field.player()->parent()->parent();
        game.dispatch(scenes::story::events::StoryAreaChangeEvent(
            scenes::story::events::StoryAreaChangeEvent::START,
            models::data::TutorialData::make("boss01_005", "", "area:" + region + ":300:200", "next",
                                             "boss01_006")));
        // Held here, so that it outlives its removal from the field.
        const auto black = std::dynamic_pointer_cast<platform::Quad>(field.children().back());
        // The newest child has to be a black quad of the fade's own, distinct from the cover used
        // at the scene's start.
        ASSERT_TRUE(black && black != field.cover());
        // Nine frames are half of the 300 ms fade at 60 frames a second.
        game.frames(9);
        EXPECT_NEAR(black->alpha(), 0.5, 0.05);
        // The stage changes behind a black screen (once the picture's atlas has come), which then lightens.
        ASSERT_TRUE(game.framesUntil([&] { return band->numChildren() <= 1; }, 60));
        EXPECT_GT(black->alpha(), 0.9);
        const bool known = region == "event_30100";
        ASSERT_EQ(band->numChildren(), known ? 1u : 0u);
        if (known) {
            const auto* picture = dynamic_cast<const platform::SliceImage*>(band->getChildAt(0));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ((platform::Point{picture->x(), picture->y()}), (platform::Point{0, 0}));
            EXPECT_EQ(picture->scaleX(), 2);
        } else {
            EXPECT_TRUE(logged("ERROR: story field: the atlas \"background_event\" has no picture \"" +
                               region + "\""));
        }
        EXPECT_TRUE(game.sent.empty());
        // The 200 ms fade back lasts 12 frames: after 10 the quad is still attached and nothing
        // has been sent, and within 5 more it is gone.
        game.frames(10);
        EXPECT_EQ(black->parent(), &field);
        EXPECT_TRUE(game.sent.empty());
        ASSERT_TRUE(game.framesUntil([&] { return black->parent() == nullptr; }, 5));
        // The script moves on to the id its row named as the next, and its display is shown again,
        // only once the black quad is removed.
        EXPECT_TRUE(game.noted("common.tutorial.events.TutorialEvent.next boss01_006"));
        EXPECT_TRUE(game.noted("common.tutorial.events.TutorialDisplayEvent.show"));
    }
}

}  // namespace
