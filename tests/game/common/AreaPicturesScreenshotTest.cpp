/*
 * Draws each area's layers through the views that show them and lays the results out as contact
 * sheets, one row an area. For each area it loads the atlas, picks a story and two monsters, draws
 * four views one by one and pastes them at half size, then releases the atlas. The assertions
 * cover only loading, the presence of a story with a known boss, and writing the PNG files; how
 * the pictures look is left to the person viewing them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/share/ScenePictureView.h"
#include "core/texture/TextureFactory.h"
#include "game/support/PlayedGame.h"
#include "models/AreaDataModel.h"
#include "models/MonsterDataModel.h"
#include "models/StoryDataModel.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "platform/render/Bitmap.h"
#include "scenes/adventure/views/FieldView.h"
#include "scenes/story/views/StoryFieldView.h"

namespace {

using core::texture::TextureFactory;
using testing_support::PlayedGame;

constexpr int AREAS_PER_SHEET = 4;
// A row holds two pictures of 590 and two bands of 640 with three gaps of 20, 2520 in all, and is
// as high as the tallest part plus a gap.
constexpr int ROW_WIDTH = 2 * 590 + 2 * 640 + 3 * 20, ROW_HEIGHT = 640 + 20;

// What the screen shows with only `view` on it, over black.
platform::Bitmap drawn(PlayedGame& game, std::shared_ptr<platform::DisplayObject> view) {
    // The black quad fills the 640x960 screen and hides whatever the stage already shows. The
    // container is taken off again after drawing, so views do not pile up from one call to the
    // next.
    auto screen = std::make_shared<platform::DisplayObjectContainer>();
    screen->addChild(std::make_shared<platform::Quad>(640, 960, 0x000000));
    screen->addChild(std::move(view));
    game.application->stage().addChild(screen);
    auto picture = game.application->drawToBitmap();
    screen->removeFromParent();
    return picture;
}

// Every area in the places that draw its layers: the scene picture of the result window and the monster
// page (with its story's boss and with the smallest monster of the book that lives there), the story
// band and the expedition band, each with a figure on its ground. Written to build/screenshots/areas-N.png,
// four areas a sheet, at half size, for a person to look at.
TEST(AreaPicturesScreenshot, EveryAreaInThePictureAndBothBands) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    PlayedGame game({"--screen", "640x960"});
    game.playToFirstScene();
    const auto& areas = game.get<models::AreaDataModel>().list();
    auto& monsters = game.get<models::MonsterDataModel>();
    auto& stories = game.get<models::StoryDataModel>();
    // These atlases serve all areas, so they are loaded once here and released after the loop,
    // while each area's own atlas lives for one pass.
    for (const char* id : {"figure", "story", "chara", "adventure"})
        TextureFactory::getInstance(id).init([] {}, [] {});
    const auto& figures = TextureFactory::getInstance("figure");
    const auto& chara = TextureFactory::getInstance("chara");
    platform::Bitmap sheet;
    for (std::size_t index = 0; index < areas.size(); ++index) {
        const std::string& area = areas[index].map;
        auto& atlas = TextureFactory::getInstance("adventure_" + area);
        atlas.init([] {}, [] {});
        game.frames(5);
        ASSERT_TRUE(atlas.isLoaded()) << area;
        // Takes the first story of the area whose boss is in the monster data, so the lookup
        // dereferenced below has already been found to succeed.
        const auto story = std::find_if(stories.list().begin(), stories.list().end(), [&](const auto& s) {
            return s.area == area && monsters.getDataById(s.boss);
        });
        ASSERT_NE(story, stories.list().end()) << area;
        const auto& boss = *monsters.getDataById(story->boss);
        // Starting from the boss means there is always a second figure: if no book monster of the
        // area is shorter, the boss is drawn twice.
        const models::data::MonsterData* small = &boss;
        for (const auto& monster : monsters.list()) {
            if (monster.bookArea == area &&
                figures.getRegion(monster.id).height < figures.getRegion(small->id).height)
                small = &monster;
        }

        // Index 5, for example, goes to slot 1 of the second sheet; slot 0 starts a new, empty
        // sheet.
        const int slot = static_cast<int>(index) % AREAS_PER_SHEET;
        if (slot == 0) sheet = platform::Bitmap(ROW_WIDTH / 2, AREAS_PER_SHEET * ROW_HEIGHT / 2, 0xFF202020);
        // Counts in full-size pixels and is halved only when pasting: after the first picture it
        // is 590 + 20 = 610, so the second lands at 305.
        int x = 0;
        const auto paste = [&](const platform::Bitmap& screen, platform::Rect part) {
            sheet.draw(screen.scaledCopy(part, 0.5f, platform::Smoothing::Linear), x / 2,
                       slot * ROW_HEIGHT / 2);
            x += static_cast<int>(part.width) + 20;
        };
        for (const auto* monster : {&boss, small}) {
            auto picture =
                std::make_shared<common::share::ScenePictureView>(monster->id, monster->message, area, 30);
            paste(drawn(game, picture), {0, 0, 590, 526});
        }
        auto band = std::make_shared<scenes::story::views::StoryFieldView>(*story, boss);
        band->cover()->setVisible(false);
        band->enemy()->setX(200);
        band->player()->setX(440);
        paste(drawn(game, band), {0, 160, 640, 640});
        auto expedition = std::make_shared<scenes::adventure::views::FieldView>(areas[index]);
        auto hero = std::make_shared<platform::SliceImage>(
            chara.texture(), chara.getRegion("chara_101_move1"), platform::Smoothing::Nearest);
        // The pivot is the point of the figure that lands on the position set below, and scaling
        // by 4 leaves it there. Its y of 630 lies within the strip from 240 to 720 that is pasted.
        hero->setPivot(20, 32);
        hero->setScale(4);
        hero->setPosition(408, 630);
        expedition->container().addChild(hero);
        paste(drawn(game, expedition), {0, 240, 640, 480});
        // Released only after the last of the four drawings, which need its textures; the sheet
        // keeps its own pixels.
        atlas.dispose();
        // The second condition writes a last sheet that is not full: ten areas would give files
        // after indexes 3, 7 and 9, numbered 1 to 3.
        if (slot == AREAS_PER_SHEET - 1 || index + 1 == areas.size()) {
            const auto folder =
                std::filesystem::path(testing_support::testAssetDir()).parent_path() / "screenshots";
            std::filesystem::create_directories(folder);
            const auto name = "areas-" + std::to_string(index / AREAS_PER_SHEET + 1) + ".png";
            EXPECT_TRUE(sheet.writePng((folder / name).string()));
        }
    }
    for (const char* id : {"figure", "story", "chara", "adventure"})
        TextureFactory::getInstance(id).dispose();
}

}  // namespace
