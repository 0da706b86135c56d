#include <gtest/gtest.h>

#include "platform/advert/StandInVideoScreen.h"
#include "platform/app/Application.h"
#include "platform/display/Quad.h"
#include "platform/render/Bitmap.h"

namespace {

TEST(StandInVideoScreen, CoversTheStoppedGameWithANativeViewUntilTheVideoEnds) {
    platform::Options options;
    options.headless = true;
    platform::Application app(options);
    ASSERT_TRUE(app.open());
    app.startDisplayLayer({}, {});
    app.step();
    app.stage().addChild(std::make_shared<platform::Quad>(640, 960, 0xFF0000));
    platform::StandInVideoScreen screen(app, "DotGothic24");

    app.setRendering(false);
    screen.present(5);
    EXPECT_TRUE(app.nativeViewShown());
    EXPECT_EQ(app.overlay().numChildren(), 1u);
    const auto covered = app.drawToBitmap(true);
    EXPECT_NE(covered.pixel(10, 10) & 0xFFFFFF, 0xFF0000u) << "the stand-in video lies over the game";

    screen.present(4);
    // A further count reuses the cover instead of stacking another.
    EXPECT_EQ(app.overlay().numChildren(), 1u);
    screen.present(-1);
    EXPECT_FALSE(app.nativeViewShown());
    EXPECT_EQ(app.overlay().numChildren(), 0u);
}

}  // namespace
