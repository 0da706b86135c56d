#include "platform/app/WindowSize.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/app/Application.h"

using namespace platform;

// The window opens at 640x960 where the usable area holds it, else at the largest exact 2:3 that fits.
TEST(WindowSizeTest, DesignSizeWhereItFitsElseTheLargestTwoByThree) {
    struct Case {
        int usableWidth, usableHeight, width, height;
    };
    for (const Case& c : {Case{1920, 1040, 640, 960}, Case{640, 960, 640, 960}, Case{3840, 2160, 640, 960},
                          Case{1366, 728, 484, 726}, Case{1024, 768, 512, 768}, Case{639, 2000, 638, 957},
                          Case{0, 0, 2, 3}}) {
        const WindowSize size = WindowSize::opening(c.usableWidth, c.usableHeight);
        EXPECT_EQ(size.width, c.width) << c.usableWidth << "x" << c.usableHeight;
        EXPECT_EQ(size.height, c.height) << c.usableWidth << "x" << c.usableHeight;
    }
}

// The game's window opens at that size of the display's usable area, under the game's name.
TEST(WindowSizeTest, TheWindowOpensAtItUnderTheGamesName) {
    Application app(Options{});
    ASSERT_TRUE(app.open());
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const WindowSize expected = WindowSize::opening(usable.w, usable.h);
    EXPECT_EQ(app.screenWidth(), expected.width);
    EXPECT_EQ(app.screenHeight(), expected.height);
    SDL_Window* window = SDL_GetWindowFromID(1);
    for (Uint32 id = 2; !window && id < 64; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "モルヴェ");
}
