/*
 * Runs the whole headless game from launch to the first scene and judges it by one pixel and by
 * the log. A first tap falls into the logos and must not load anything; a second one, after the
 * title has started, must.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Logger.h"
#include "Main.h"
#include "game/support/HeadlessGame.h"

namespace {

using testing_support::HeadlessGame;

// Colours equal within a few steps per channel (the picture is drawn at alpha 0.999).
bool near(std::uint32_t drawn, std::uint32_t colour) {
    // Stops before bit 24, so alpha is not compared. A channel of 0xA0 matches 0x9D, which is 3
    // away, but not 0x9C, which is 4 away.
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>((drawn >> shift) & 0xFF);
        const int b = static_cast<int>((colour >> shift) & 0xFF);
        if (std::abs(a - b) > 3) return false;
    }
    return true;
}

// Compares whole lines, level prefix included, so a change to the wording of a message makes this
// return false.
bool logged(const std::string& line) {
    const auto& logs = Logger::logs();
    return std::find(logs.begin(), logs.end(), line) != logs.end();
}

// The executable's road, headless: start-up screen, title, the tap, the load and the first scene.
TEST(TitleRoad, FromTheStartUpScreenThroughTheTitleToTheFirstScene) {
    Logger::clearLogs();
    HeadlessGame game;
    bool titleStarted = false;
    // The first frame is stepped before the preloader is used, as HeadlessGame::loadSavedState()
    // does too.
    game.frames(1);
    game.preloader().notices().addStartTitleListener([&titleStarted] { titleStarted = true; });
    const auto tap = [&game] {
        game.application->injectTouch(platform::TouchPhase::Began, {320, 700});
        game.application->injectTouch(platform::TouchPhase::Ended, {320, 700});
    };
    game.framesUntil([&] { return game.preloader().main()->view() != nullptr; });
    game.frames(60);
    tap();  // the logos take it
    game.framesUntil([&] { return titleStarted; });
    game.frames(2);
    EXPECT_TRUE(near(game.pixel(240, 360), HeadlessGame::TITLE_COLOR)) << std::hex << game.pixel(240, 360);
    // Proves that the tap during the logos was dropped, not kept for later.
    EXPECT_FALSE(logged("INFO: saved state loaded; first scene prologue"));

    tap();
    game.frames(40);
    EXPECT_TRUE(logged("INFO: saved state loaded; first scene prologue"));
    EXPECT_FALSE(logged("ERROR: scene change: there is no scene \"prologue\""));
}

}  // namespace
