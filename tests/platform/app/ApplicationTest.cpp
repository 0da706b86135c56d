/*
 * Checks the application's frame loop, activation notices, key and touch routing, option overrides
 * and screenshots. Nearly all of it runs headless, where each frame moves a virtual clock by a
 * sixtieth of a second, so tests count frames instead of waiting. Where frames matter, a test
 * opens the application, starts the display layer, steps or runs it, and compares what its
 * listeners recorded. The last test uses default options and feeds window events through SDL's own
 * queue.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <SDL.h>

#include "platform/app/Application.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"

using namespace platform;

namespace {
Options headless() {
    Options options;
    options.headless = true;
    return options;
}
}  // namespace

TEST(ApplicationTest, HeadlessTimeIsVirtualAndFramesAreCounted) {
    Options options = headless();
    options.frames = 120;
    Application app(options);
    ASSERT_TRUE(app.open());
    const std::int64_t start = app.clock().epochMs();
    int hooks = 0, stageFrames = 0;
    app.addFrameHook([&](double elapsed, bool) {
        EXPECT_DOUBLE_EQ(elapsed, 1.0 / 60);
        ++hooks;
    });
    app.stage().addFrameListener([&](double) { ++stageFrames; });
    int deactivations = 0;
    app.addDeactivateListener([&] { ++deactivations; });
    app.startDisplayLayer({}, {});
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(hooks, 120);
    EXPECT_EQ(stageFrames, 120);  // the display layer starts early in the first frame
    // 120 frames at 1/60 s make exactly 2000 ms. The fraction of a millisecond in each frame has
    // to be carried: adding a rounded 17 ms per frame would give 2040.
    EXPECT_EQ(app.clock().epochMs() - start, 2000);
    EXPECT_EQ(app.clock().monotonicMs(), 2000);
    EXPECT_EQ(deactivations, 1);  // the run ends as a window close does
}

TEST(ApplicationTest, RenderingStopsTheStageFrameNoticeButNotTheHooks) {
    Application app(headless());
    ASSERT_TRUE(app.open());
    app.startDisplayLayer({}, {});
    // Gets the start of the display layer out of the way, so the counts below cover just the two
    // later steps.
    app.step();
    int stageFrames = 0;
    std::vector<bool> renderingSeen;
    app.stage().addFrameListener([&](double) { ++stageFrames; });
    app.addFrameHook([&](double, bool on) { renderingSeen.push_back(on); });
    app.setRendering(false);
    app.step();
    app.setRendering(true);
    app.step();
    // Of the two steps, the one with rendering off reaches the hook but not the stage listener.
    EXPECT_EQ(stageFrames, 1);
    EXPECT_EQ(renderingSeen, (std::vector<bool>{false, true}));
}

TEST(ApplicationTest, DisplayLayerStartFailsAsOftenAsTold) {
    Application app(headless());
    ASSERT_TRUE(app.open());
    app.failNextDisplayStarts(3);
    int failures = 0, starts = 0;
    // A std::function, because the lambda has to name itself to try again from the failure
    // callback. It is held by reference there, so it must outlive the steps below.
    std::function<void()> attempt = [&] {
        app.startDisplayLayer([&] { ++starts; },
                              [&](const std::string&) {
                                  ++failures;
                                  attempt();
                              });
    };
    attempt();
    // Three failures and one success take four attempts; six steps leave room even if each attempt
    // needs its own frame.
    for (int i = 0; i < 6; ++i) app.step();
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(app.isDisplayLayerStarted());
}

TEST(ApplicationTest, ActivationNoticesOnlyOnRealChanges) {
    Application app(headless());
    std::vector<std::string> notices;
    app.addActivateListener([&] { notices.push_back("activate"); });
    app.addDeactivateListener([&] { notices.push_back("deactivate"); });
    app.setActive(true);  // already active
    app.setActive(false);
    app.setActive(false);
    app.setActive(true);
    // Closing while active also sends a deactivate notice. The second close finds the application
    // inactive and adds none.
    app.close();
    app.close();
    EXPECT_EQ(notices, (std::vector<std::string>{"deactivate", "activate", "deactivate"}));
    EXPECT_TRUE(app.exitRequested());
}

TEST(ApplicationTest, BackKeyLeavesUnlessPrevented) {
    Application app(headless());
    auto id = app.addKeyListener([](KeyEvent& e) {
        if (e.keyCode() == KeyEvent::BACK) e.preventDefault();
    });
    // Listeners run before the default action, which is to request an exit, so preventDefault can
    // still hold it back.
    app.injectKey(KeyEvent::BACK);
    EXPECT_FALSE(app.exitRequested());
    app.removeKeyListener(id);
    app.injectKey(KeyEvent::BACK);
    EXPECT_TRUE(app.exitRequested());
}

TEST(ApplicationTest, DeviceStringsAndOverrides) {
    Application plain(headless());
    // rfind with position 0 tests for a prefix, so the rest of the system's name may vary.
    EXPECT_EQ(plain.osName().rfind("Linux", 0), 0u);
    EXPECT_EQ(plain.screenWidth(), 640);
    EXPECT_EQ(plain.screenHeight(), 960);
    // Checked while plain is the one application built so far in this test.
    EXPECT_EQ(Application::instance(), &plain);

    Options options = headless();
    options.os = "Windows 10";
    options.manufacturer = "Android";
    options.applicationId = "jp.test";
    options.screen = Options::Size{750, 1334};
    Application app(options);
    EXPECT_EQ(app.osName(), "Windows 10");
    EXPECT_EQ(app.manufacturer(), "Android");
    EXPECT_EQ(app.applicationId(), "jp.test");
    EXPECT_EQ(app.screenWidth(), 750);
    // The scale is the smaller of the two ratios: 750/640 is about 1.17, while 1334/960 is about
    // 1.39 and would make the 640-unit stage some 889 pixels wide, more than the screen has.
    EXPECT_FLOAT_EQ(app.viewport().scale, 750.0f / 640);
    EXPECT_FALSE(app.openUrl(""));
    EXPECT_TRUE(app.openUrl("https://example.com"));  // headless: logged, not launched
}

TEST(ApplicationTest, ScriptedTouchesAndScreenshot) {
    const std::string input = testing::TempDir() + "touches.txt";
    const std::string shot = testing::TempDir() + "shot.png";
    // Each line gives frame, phase, x and y. The points are in stage units, not device pixels:
    // 100,100 lies in the button, which spans 90 to 140, whereas at half scale pixel 100 would be
    // stage unit 200 and miss it.
    std::ofstream(input) << "2 began 100 100\n3 moved 120 100\n4 ended 120 100\n";
    Options options = headless();
    options.input = input;
    // One frame more than the last scripted touch, so the whole script is played before the run
    // ends.
    options.frames = 5;
    options.screenshot = shot;
    options.screen = Options::Size{320, 480};
    Application app(options);
    ASSERT_TRUE(app.open());
    auto button = std::make_shared<Quad>(50, 50, 0xFF0000);
    button->setPosition(90, 90);
    app.stage().addChild(button);
    std::vector<std::string> phases;
    button->addTouchListener([&](TouchEvent& e) { phases.push_back(touchPhaseName(e.phase())); });
    app.startDisplayLayer({}, {});
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "moved", "ended"}));
    std::optional<Bitmap> picture;
    {
        // The inner block closes the file before it is deleted at the end of the test.
        std::ifstream file(shot, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
        picture = Bitmap::decode(bytes);
    }
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 320);
    // Stage units 90 to 140 become pixels 45 to 70, so 50,50 is inside. The top byte is alpha,
    // here opaque.
    EXPECT_EQ(picture->pixel(50, 50), 0xFFFF0000u);  // the button at half scale
    std::remove(input.c_str());
    std::remove(shot.c_str());
}

TEST(ApplicationTest, OverlayTakesTheTouchesThatHitIt) {
    Application app(headless());
    ASSERT_TRUE(app.open());
    app.startDisplayLayer({}, {});
    app.step();
    auto game = std::make_shared<Quad>(640, 960);
    auto cover = std::make_shared<Quad>(100, 100);  // device pixels
    app.stage().addChild(game);
    app.overlay().addChild(cover);
    int gameTouches = 0, overlayTouches = 0;
    game->addTouchListener([&](TouchEvent&) { ++gameTouches; });
    cover->addTouchListener([&](TouchEvent&) { ++overlayTouches; });
    // Inside the cover, which spans 0 to 100. The later points at 300,300 lie outside it, over the
    // game alone.
    app.injectTouch(TouchPhase::Began, {50, 50});
    app.injectTouch(TouchPhase::Ended, {300, 300});  // the touch stays on the layer it began on
    app.injectTouch(TouchPhase::Began, {300, 300});
    EXPECT_EQ(overlayTouches, 2);
    EXPECT_EQ(gameTouches, 1);
}

TEST(ApplicationTest, OnlyMinimisingTheWindowSendsItToTheBackground) {
    Application app(Options{});
    ASSERT_TRUE(app.open());
    int deactivations = 0, activations = 0;
    app.addDeactivateListener([&] { ++deactivations; });
    app.addActivateListener([&] { ++activations; });
    auto windowEvent = [&app](SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        SDL_PushEvent(&event);
        // The pushed event waits in SDL's queue until a step reads it, so every call ends with
        // that event handled.
        app.step();
    };
    // A renderer that needs another kind of window makes SDL hide and show it again.
    windowEvent(SDL_WINDOWEVENT_HIDDEN);
    windowEvent(SDL_WINDOWEVENT_SHOWN);
    EXPECT_TRUE(app.isActive());
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_FALSE(app.isActive());
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(deactivations, 1);
    EXPECT_EQ(activations, 1);
}
