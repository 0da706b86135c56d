/*
 * Checks how a scene picture scales its figure and places the lines of its message. A PictureWorld
 * registers the atlases, loads them through the texture factory and lets them settle; the test
 * then builds one view per code and sorts its direct children by type. The loading has to come
 * first, because the figure is found by comparing regions with the factory's own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/share/ScenePictureView.h"
#include "core/texture/TextureFactory.h"
#include "game/support/ShellWorld.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"

namespace {

using core::texture::TextureFactory;

// The scene picture over stand-in atlases: monsters and units (a code holding "unit_") in "figure", the
// message window and the land of area "a1".
struct PictureWorld {
    PictureWorld() {
        world.assets.addAtlas("figure", {{"m001", 0, 0, 20, 20},
                                         {"unit_001", 20, 0, 20, 20},
                                         {"big_unit_002", 40, 0, 20, 20},
                                         {"unit003", 60, 0, 20, 20}});
        world.assets.addAtlas("story", {{"window_result", 0, 0, 60, 20}});
        world.assets.addAtlas("adventure_a1", {{"a1_land", 0, 0, 40, 10}});
        world.start();
        for (const char* id : {"figure", "story", "adventure_a1"})
            TextureFactory::getInstance(id).init([] {}, [] {});
        world.assets.settle();
    }
    testing_support::ShellWorld world;
};

TEST(ScenePicture, ACodeWithUnitIsDrawnAtHalfTheScaleAndTheMessageLinesAreThirtyApart) {
    PictureWorld w;
    const auto& figures = TextureFactory::getInstance("figure");
    // unit003 lacks the underscore and so keeps scale 4, while big_unit_002 shows that the mark
    // may stand away from the start of the code.
    for (const auto& [code, scale] : {std::pair{"m001", 4.0f}, std::pair{"unit_001", 2.0f},
                                      std::pair{"big_unit_002", 2.0f}, std::pair{"unit003", 4.0f}}) {
        SCOPED_TRACE(code);
        common::share::ScenePictureView picture(code, "一行目\r\n二行目\n三行目", "a1", 30);
        const platform::SliceImage* figure = nullptr;
        std::vector<const platform::TextField*> lines;
        for (std::size_t i = 0; i < picture.numChildren(); ++i) {
            const auto* child = picture.getChildAt(i);
            if (const auto* image = dynamic_cast<const platform::SliceImage*>(child)) {
                // The window and the land are picture regions too, so the type alone does not tell
                // which image is the figure.
                if (image->region() == figures.getRegion(code)) figure = image;
            }
            if (const auto* text = dynamic_cast<const platform::TextField*>(child)) lines.push_back(text);
        }
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->scaleX(), scale);
        ASSERT_EQ(lines.size(), 3u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // With a spacing of 30 the three lines stand at y 420, 450 and 480.
            EXPECT_EQ(lines[i]->y(), 420 + 30.0f * static_cast<float>(i)) << i;
        }
        EXPECT_EQ(lines[0]->text(), "一行目") << "the line break's carriage return is dropped";
    }
}

}  // namespace
