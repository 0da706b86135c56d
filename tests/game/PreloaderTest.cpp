/*
 * Follows the game from launch to the title screen on a headless application and checks the
 * arithmetic behind it. The first tests call Preloader's static functions for the launch image,
 * the covering fit and the wallpaper bands around the 640 x 960 game. The start-up tests step
 * frames until a notice arrives or a frame number is reached, then read pixels and measure pauses
 * at 60 frames per second. The Main tests cover failed starts, command-line settings, and leaving
 * before and after the game has started.
 */
#include <gtest/gtest.h>

#include "Const.h"
#include "DeviceUtil.h"
#include "Logger.h"
#include "Main.h"
#include "MainContext.h"
#include "MainView.h"
#include "Preloader.h"
#include "ScreenUtil.h"
#include "Vars.h"
#include "common/alert/model/AlertModel.h"
#include "core/texture/BitmapFontFactory.h"
#include "game/support/HeadlessGame.h"
#include "platform/display/DeferredRelease.h"
#include "platform/display/SliceImage.h"
#include "platform/display/Stage.h"
#include "platform/render/FrameComposer.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/Painter.h"

namespace {

using Band = Preloader::WallpaperBand;

// Colours as drawn, within the renderer's rounding.
testing::AssertionResult looksLike(std::uint32_t drawn, std::uint32_t colour) {
    for (int shift : {0, 8, 16, 24}) {
        // Each 8-bit channel is compared on its own and may be off by 4: 0x40 passes for 0x44 but
        // not for 0x45. The casts come before the subtraction, as an unsigned difference would
        // wrap below zero.
        if (std::abs(int((drawn >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) > 4) {
            char text[40];
            std::snprintf(text, sizeof text, "%08X is not %08X", drawn, colour);
            return testing::AssertionFailure() << text;
        }
    }
    return testing::AssertionSuccess();
}
using testing_support::HeadlessGame;

struct LaunchCase {
    const char* os;
    const char* manufacturer;
    int height;
    const char* image;
};

void PrintTo(const LaunchCase& c, std::ostream* os) {
    *os << c.os << " / " << c.manufacturer << " / " << c.height;
}

class LaunchImage : public testing::TestWithParam<LaunchCase> {
  protected:
    // The device strings are static and would otherwise carry over into the next test.
    void TearDown() override { DeviceUtil::setDeviceStrings("Linux", "Linux"); }
};

TEST_P(LaunchImage, FollowsTheDeviceAndTheScreenHeight) {
    DeviceUtil::setDeviceStrings(GetParam().os, GetParam().manufacturer);
    EXPECT_EQ(Preloader::getTolvaneLogo(GetParam().height), GetParam().image);
}

// Among the iOS phones the height picks the image, while both Android heights give the same one.
// 961 and 960 lie on either side of a border: one row above 960 already takes the 568h image.
INSTANTIATE_TEST_SUITE_P(Devices, LaunchImage,
                         testing::Values(LaunchCase{"Linux 3.4", "Android Linux", 2560, "Default_2x_png"},
                                         LaunchCase{"Linux 3.4", "Android Linux", 800, "Default_2x_png"},
                                         LaunchCase{"iPad OS 9.3", "iOS", 2048,
                                                    "Default_Portrait_2x_ipad_png"},
                                         LaunchCase{"iPhone OS 9.3", "iOS", 2208, "Default_736h_3x_png"},
                                         LaunchCase{"iPhone OS 9.3", "iOS", 1334, "Default_667h_2x_png"},
                                         LaunchCase{"iPhone OS 9.3", "iOS", 1136, "Default_568h_2x_png"},
                                         LaunchCase{"iPhone OS 9.3", "iOS", 961, "Default_568h_2x_png"},
                                         LaunchCase{"Linux 6.1", "Linux", 960, "Default_2x_png"},
                                         LaunchCase{"Windows 10", "Adobe Windows", 720, "Default_2x_png"}));

TEST(Preloader, FitsAPictureToCoverTheScreenWithItsOverhangSplitRoundingDown) {
    struct Case {
        int deviceWidth, deviceHeight, imageWidth, imageHeight;
        float scale;
        int x, y;
    };
    // On 100 x 300 a 100 x 100 picture needs the larger of the scales 1 and 3; it becomes 300
    // wide, 200 too many, so x is -100. On 101 x 50 the scale 10.1 makes a 10 x 10 picture 101
    // high, 51 too many; half of that is 25.5, and rounding down gives -26, where cutting off the
    // fraction would give -25.
    for (const Case& c : {Case{640, 960, 64, 96, 10, 0, 0}, Case{100, 300, 100, 100, 3, -100, 0},
                          Case{101, 50, 10, 10, 10.1f, 0, -26}}) {
        const Preloader::Fit fit =
            Preloader::fitToCover(c.deviceWidth, c.deviceHeight, c.imageWidth, c.imageHeight);
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_EQ(fit.x, c.x) << c.deviceWidth << "x" << c.deviceHeight;
        EXPECT_EQ(fit.y, c.y) << c.deviceWidth << "x" << c.deviceHeight;
    }
}

TEST(Preloader, FillsOnlyTheLetterboxBarsWithWallpaperBands) {
    struct Case {
        int deviceWidth, deviceHeight;
        // A band is its side, its rectangle in device pixels and its depth in wallpaper rows.
        std::vector<Band> bands;
    };
    // The first two screens have the game's shape and get no bands. On 640 x 1136 the scale is 1
    // and 176 rows are left over, 88 for each bar. On 750 x 1334 the scale is 750 / 640 = 1.171875
    // and the game 1125 high, so bars of 104 and 105 fill the 1334. Their depths are 104 /
    // 1.171875 = 88.75, taken as 89, and 89.6, taken as 90. On 1536 x 2048 a wallpaper row covers
    // 1.5 x 2.133 = 3.2 pixels, and 85 / 3.2 = 26.6 becomes 27.
    const std::vector<Case> cases = {
        {640, 960, {}},
        {320, 480, {}},
        {640, 1136, {{Band::Side::Top, {0, 0, 640, 88}, 88}, {Band::Side::Bottom, {0, 1048, 640, 88}, 88}}},
        // A bar of 104.5 pixels: the pixel whose centre lies on the game's edge belongs to the game.
        {750, 1334, {{Band::Side::Top, {0, 0, 750, 104}, 89}, {Band::Side::Bottom, {0, 1229, 750, 105}, 90}}},
        // Side bars of 85.3 pixels, the wallpaper drawn at 1.5 x 2.13.
        {1536,
         2048,
         {{Band::Side::Left, {0, 0, 85, 2048}, 27}, {Band::Side::Right, {1451, 0, 85, 2048}, 27}}},
    };
    for (const Case& c : cases) {
        const auto bands =
            Preloader::wallpaperBands(platform::Viewport::fit(c.deviceWidth, c.deviceHeight, 640, 960));
        // Stops the test on a wrong count, since the loop indexes both lists with the same i.
        ASSERT_EQ(bands.size(), c.bands.size()) << c.deviceWidth << "x" << c.deviceHeight;
        for (std::size_t i = 0; i < bands.size(); ++i) {
            EXPECT_EQ(bands[i].side, c.bands[i].side);
            EXPECT_EQ(bands[i].rect, c.bands[i].rect)
                << c.deviceWidth << "x" << c.deviceHeight << " band " << i;
            EXPECT_EQ(bands[i].depth, c.bands[i].depth)
                << c.deviceWidth << "x" << c.deviceHeight << " band " << i;
        }
    }
}

TEST(Preloader, ABandRepeatsItsWallpapersInnerHalfAndFramesTheGameWithTheMirroredBorder) {
    // A wallpaper 3 wide and 40 high whose row r is coloured r.
    platform::Bitmap wallpaper(3, 40);
    // The row number sits in the lowest byte, so a pixel read back names the row it came from.
    for (int y = 0; y < 40; ++y) wallpaper.fillRect(0, y, 3, 1, 0xFF000000u | std::uint32_t(y));
    const int border = Preloader::WALLPAPER_BORDER_ROWS;
    // The wallpaper row shown `d` rows in from the screen's edge of a band 100 rows deep.
    std::vector<int> expected(100);
    // The wallpaper is shown once in full, then its rows 20 to 39 repeat: 45 rows in, 20 + 25 % 20
    // gives row 25.
    for (int d = 0; d < 100; ++d) expected[d] = d < 40 ? d : 20 + (d - 20) % 20;
    // Has to follow the loop above, as it overwrites the innermost rows. The border is mirrored:
    // row 0 lies against the game at 99, row 1 at 98.
    for (int d = 0; d < border; ++d) expected[99 - d] = d;
    auto rowOf = [](std::uint32_t argb) { return int(argb & 0xFF); };
    for (Band::Side side : {Band::Side::Top, Band::Side::Bottom, Band::Side::Left, Band::Side::Right}) {
        const platform::Bitmap band = Preloader::bandPicture(wallpaper, {side, {}, 100});
        // The depth of a side band runs along x, so its picture is 100 wide and 3 high.
        const bool turned = side == Band::Side::Left || side == Band::Side::Right;
        ASSERT_EQ(band.width(), turned ? 100 : 3);
        ASSERT_EQ(band.height(), turned ? 3 : 100);
        for (int d = 0; d < 100; ++d) {
            // The screen's edge is the band's top, bottom, left or right edge.
            const int at = side == Band::Side::Top || side == Band::Side::Left ? d : 99 - d;
            const std::uint32_t pixel = turned ? band.pixel(at, 1) : band.pixel(1, at);
            // Bottom and right bands start from the wallpaper's other end: at the screen's edge
            // the pixel holds 39, and 39 - 39 gives the expected row 0.
            const int row =
                side == Band::Side::Top || side == Band::Side::Left ? rowOf(pixel) : 39 - rowOf(pixel);
            EXPECT_EQ(row, expected[d]) << "side " << int(side) << ", " << d << " rows in";
        }
    }
}

// Every pixel of the screen shows either the game or a band: no gap and no band over the game, on
// screens of every shape, drawn by the renderer itself.
TEST(Preloader, WallpaperBandsMeetTheGameWithoutAGapOnEveryScreen) {
    // Two opaque colours that differ, so a blended pixel or bare background matches neither.
    constexpr std::uint32_t GAME = 0xFF20A040, WALL = 0xFF3050C0;
    const platform::Bitmap wallpaper(640, 50, WALL);  // shallower than most bars
    platform::HeadlessRenderer renderer;
    platform::Painter painter{renderer};
    auto game = std::make_shared<platform::Stage>();
    game->setColor(GAME);
    // 641 x 960 and 640 x 961 leave a single spare pixel, which cannot be shared evenly between
    // two bars; the list also holds wide screens and one that is extremely narrow.
    const std::vector<std::pair<int, int>> screens = {
        {750, 1334}, {1125, 2436}, {1080, 2520}, {720, 1600},  {999, 1777},  {641, 960}, {640, 961},
        {1024, 768}, {2048, 1536}, {1536, 2048}, {1366, 1024}, {2560, 1080}, {123, 4567}};
    for (const auto& [width, height] : screens) {
        const platform::Viewport viewport = platform::Viewport::fit(width, height, 640, 960);
        // The overlay is as large as the device and not 640 x 960, so the bands can be placed in
        // whole device pixels.
        auto overlay = std::make_shared<platform::Stage>(width, height);
        for (const Band& band : Preloader::wallpaperBands(viewport))
            overlay->addChild(Preloader::bandImage(wallpaper, band));
        platform::FrameComposer::compose(painter, viewport, game.get(), overlay.get());
        const platform::Bitmap& frame = renderer.frame();
        const platform::Rect inGame = viewport.deviceRect(640, 960);
        int gaps = 0, covered = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint32_t pixel = frame.pixel(x, y);
                // A pixel belongs to the side on which its centre lies, hence the added half.
                const bool gamePixel = inGame.contains({x + 0.5f, y + 0.5f});
                gaps += pixel != GAME && pixel != WALL;
                // Inside the game anything but its colour counts, outside anything but the
                // wallpaper's, so a pixel of neither colour adds to both sums.
                covered += gamePixel ? pixel != GAME : pixel != WALL;
            }
        }
        EXPECT_EQ(gaps, 0) << width << "x" << height << ": pixels of neither the game nor a band";
        EXPECT_EQ(covered, 0) << width << "x" << height
                              << ": pixels of the game under a band, or bands on it";
        platform::DeferredRelease::drain();
    }
}

// The start-up screen of a 640 x 1136 phone: bars of 88 pixels above and below the game.
class StartupScreen : public testing::Test {
  protected:
    void SetUp() override {
        game.frames(1);
        // Both listeners only note the frame in which their notice arrives; the tests measure
        // their times from these numbers.
        game.preloader().notices().addCompleteListener([this] { completeFrame = frame(); });
        game.preloader().notices().addStartTitleListener([this] { startTitleFrame = frame(); });
    }
    std::int64_t frame() const { return game.application->frameCount(); }
    void tapAt(int frameNumber) {
        // Waits with >=, so a frame number that has already passed does not keep the test waiting.
        game.framesUntil([&] { return frame() >= frameNumber; });
        game.application->injectTouch(platform::TouchPhase::Began, {320, 480});
        game.application->injectTouch(platform::TouchPhase::Ended, {320, 480});
    }

    HeadlessGame game{{"--screen", "640x1136"}};
    // -1 means that the notice has not come yet, which is why the tests wait for a value of at
    // least 0.
    std::int64_t completeFrame = -1;
    std::int64_t startTitleFrame = -1;
};

TEST_F(StartupScreen, ShowsTheLaunchImageThenThePartnerLogoThenTheWallpapers) {
    EXPECT_TRUE(looksLike(game.pixel(320, 568), HeadlessGame::LAUNCH_COLOR));
    game.framesUntil([&] { return game.preloader().main()->view() != nullptr; });
    EXPECT_GT(frame(), 60) << "the game's display starts one second after launch";
    EXPECT_TRUE(looksLike(game.pixel(320, 568), HeadlessGame::LAUNCH_COLOR))
        << "the launch image stays on top";
    game.framesUntil([&] { return completeFrame >= 0; });

    // The first fade lasts 0.3 s, or 18 frames. Halfway through, at 9, the pixel must be neither
    // the plain launch image nor black.
    game.framesUntil([&] { return frame() >= completeFrame + 9; });
    const std::uint32_t halfFaded = game.pixel(320, 568);
    EXPECT_FALSE(looksLike(halfFaded, HeadlessGame::LAUNCH_COLOR));
    EXPECT_FALSE(looksLike(halfFaded, 0xFF000000u));
    // Fade-out, pause and fade-in take 0.8 s, or 48 frames, so at 60 the logo is fully shown and
    // stays so for one second, until frame 108.
    game.framesUntil([&] { return frame() >= completeFrame + 60; });
    EXPECT_TRUE(looksLike(game.pixel(320, 568), HeadlessGame::QUEN_COLOR));
    EXPECT_TRUE(looksLike(game.pixel(10, 10), HeadlessGame::QUEN_COLOR))
        << "the logo covers the whole screen";

    game.framesUntil([&] { return startTitleFrame >= 0; });
    // The parts add up to 2.3 s, which is 138 frames at 60 per second.
    EXPECT_NEAR(startTitleFrame - completeFrame, 138, 2) << "0.3 + 0.2 + 0.3 + 1 + 0.3 + 0.2 s";
    EXPECT_TRUE(game.preloader().logoSequenceDone());
    // Rows 10 and 1130 lie in the two bars, which cover rows 0 to 87 and 1048 to 1135.
    EXPECT_TRUE(looksLike(game.pixel(320, 10), HeadlessGame::WALLPAPER_COLOR));
    EXPECT_TRUE(looksLike(game.pixel(320, 1130), HeadlessGame::WALLPAPER_COLOR));
    EXPECT_TRUE(looksLike(game.pixel(320, 568), HeadlessGame::TITLE_COLOR)) << "the title screen";
}

TEST_F(StartupScreen, ATapDuringTheHoldFadesTheLogoOutAtOnceAndAnEarlierOneDoesNothing) {
    game.framesUntil([&] { return completeFrame >= 0; });
    // The fade-in runs from frame 30 to 48 after completion, so this tap comes too early to count.
    tapAt(completeFrame + 40);  // the logo is still fading in
    tapAt(completeFrame + 60);  // held
    // By now the fade-out is running; this tap must neither restart it nor cut it short.
    tapAt(completeFrame + 62);
    game.framesUntil([&] { return startTitleFrame >= 0; });
    // 0.5 s are 30 frames, counted from the tap at 60. Without that tap the title would start 78
    // frames after it.
    EXPECT_NEAR(startTitleFrame - (completeFrame + 60), 30, 2) << "the 0.3 s fade-out and the 0.2 s pause";
}

TEST_F(StartupScreen, TheLogoIsCutShortWhenATouchEndsNotWhenItBegins) {
    game.framesUntil([&] { return completeFrame >= 0; });
    // Frame 50 is already within the hold, so the touch could count from here on. If its beginning
    // did, the title would start near frame 80 and not near 92, which is 62 + 30.
    game.framesUntil([&] { return frame() >= completeFrame + 50; });
    game.application->injectTouch(platform::TouchPhase::Began, {320, 480});
    game.framesUntil([&] { return frame() >= completeFrame + 62; });
    game.application->injectTouch(platform::TouchPhase::Ended, {320, 480});
    game.framesUntil([&] { return startTitleFrame >= 0; });
    EXPECT_NEAR(startTitleFrame - (completeFrame + 62), 30, 2) << "the fade-out starts as the touch ends";
}

TEST(Main, RetriesTheDisplayLayerEverySecondUntilItStarts) {
    HeadlessGame game;
    // Three attempts fail and the fourth succeeds.
    game.application->failNextDisplayStarts(3);
    game.frames(1);
    Main& main = *game.preloader().main();
    const int frames = game.framesUntil([&] { return main.view() != nullptr; });
    EXPECT_EQ(main.failedStarts(), 3);
    // The attempts are one second apart and the first comes after one second, so the fourth falls
    // at about frame 240.
    EXPECT_NEAR(frames, 4 * 60, 5);
    // Gives the game half a second more, in which a second view or a repeated start-up command
    // would show up in the counts below.
    game.frames(30);
    EXPECT_EQ(game.application->stage().numChildren(), 1u) << "one root view, one context";
    EXPECT_EQ(main.view()->numChildren(), 1u) << "the start-up command ran once";
    const auto& logs = Logger::logs();
    EXPECT_EQ(std::count(logs.begin(), logs.end(),
                         "ERROR: display layer failed to start - no usable graphics device"),
              3);
}

TEST(Main, TakesThePlatformAndTheSettingsFromTheCommandLine) {
    // The manufacturer alone makes this Android, though the system is Windows and not a smart
    // phone; the store address follows isAndroid().
    HeadlessGame game{{"--os", "Windows 10", "--manufacturer", "Android", "--screen", "750x1334"}};
    game.frames(1);
    EXPECT_FALSE(DeviceUtil::isSmartPhone());
    EXPECT_TRUE(DeviceUtil::isAndroid());
    EXPECT_EQ(Vars::STORE_URL, "https://android.test");
    EXPECT_EQ(Vars::APPLOVIN_SDK_KEY, "key");
    EXPECT_EQ(Const::API_URL(), "https://game.test/kiv3om/json_v0.5.93.php");
    EXPECT_DOUBLE_EQ(ScreenUtil::scale(), 1.171875);
    // The game is 960 x 1.171875 = 1125 high, which leaves 209 rows; half is 104.5, reported as
    // 105.
    EXPECT_EQ(ScreenUtil::offset(), (platform::Point{0, 105}));
}

TEST(Main, LeavingOnceTheGameHasStartedOnlySendsItToTheBackground) {
    HeadlessGame game;
    game.frames(1);
    // After one frame Main exists, and that is what sets this case apart from leaving before the
    // start.
    ASSERT_NE(game.preloader().main(), nullptr);
    game.application->setActive(false);
    game.application->setActive(true);
    game.frames(1);
    EXPECT_FALSE(game.application->exitRequested());
}

TEST(Main, TheAlertOfALoadThatFailsBeforeTheTitleIsReadyIsNotLeftUnderTheLaunchImage) {
    HeadlessGame game;
    // Taken away before a frame is stepped, so the file is already missing when the game comes to
    // load it.
    std::filesystem::remove(game.assets.path() / "title.atf");
    auto alertOpen = [&] {
        const Main* main = game.preloader().main();
        // Main and its view appear only some way into the start, so both are checked before the
        // injector is reached.
        return main && main->view() &&
               main->view()->context().injector().get<common::alert::model::AlertModel>().isOpen();
    };
    game.framesUntil(alertOpen);
    // Asks once more, so that a wait that ended without an alert fails here.
    ASSERT_TRUE(alertOpen());
    game.frames(1);
    // The launch image covers everything while it is up, so it has to be gone for the alert to be
    // seen.
    EXPECT_FALSE(looksLike(game.pixel(320, 480), HeadlessGame::LAUNCH_COLOR));
    EXPECT_FALSE(game.application->exitRequested()) << "the alert asks the player to restart";
}

TEST(Main, AGameThatCannotStartSaysSoInJapaneseAndEndsWithAFailure) {
    // A font still held by the factory would hide that its file is missing, and the start would
    // not fail.
    core::texture::BitmapFontFactory::getInstance("DotGothic24").dispose();  // loaded by an earlier game
    Logger::clearLogs();
    HeadlessGame game;
    std::filesystem::remove(game.assets.path() / "fonts/DotGothic24.fnt");
    game.framesUntil([&] { return game.application->exitRequested(); });
    EXPECT_EQ(game.application->exitStatus(), 1);
    const auto& logs = Logger::logs();
    for (const char* line :
         {"FATAL: the font DotGothic24 could not be loaded",
          "INFO: message box: 起動できませんでした / "
          "ゲームのデータを読み込めませんでした。\nアプリをインストールし直してください"}) {
        // The lines may stand anywhere in the log and in either order; the text after the << names
        // the one that was not found.
        EXPECT_NE(std::find(logs.begin(), logs.end(), line), logs.end()) << line;
    }
}

TEST(Main, LeavingBeforeTheGameHasStartedQuits) {
    HeadlessGame game;
    // No frame has been stepped yet, so there is no Main to send to the background and the
    // application asks to exit instead.
    game.application->setActive(false);
    EXPECT_TRUE(game.application->exitRequested());
    EXPECT_EQ(game.preloader().main(), nullptr);
}

}  // namespace
