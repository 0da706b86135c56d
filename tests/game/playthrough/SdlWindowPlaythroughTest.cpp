#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "core/scene/events/SceneChangeEvent.h"
#include "game/playthrough/Playthrough.h"
#include "platform/TemporaryDirectory.h"
#include "platform/render/FrameComposer.h"
#include "platform/render/Painter.h"
#include "platform/support/SoftwareWindow.h"
#include "scenes/home/events/FeverEvent.h"
#include "scenes/home/events/PlayerAttackEvent.h"

namespace {

using testing_support::Playthrough;
using testing_support::SoftwareWindow;

// A data folder past the home field's lessons, with gold for the gate and meat for a fever.
void writeHomeSave(const std::filesystem::path& folder) {
    std::ofstream(folder / "tutorial.json")
        << R"({"complete":{"opening_001":true,"opening_101":true,"stage01_001":true,"stage01_101":true,)"
           R"("stage01_201":true,"fever001":true},"ready":{}})";
    std::ofstream(folder / "user.json")
        << R"({"bp":{"current":3,"time":0},"cool_adventure":0,"cool_video":0,)"
           R"("exp":{"current":0,"level":1,"max":40},"gold":100,"lastlogin":0,"meat":1})";
}

// The real game played on from the home field through an attack chain, a fever, a boss story and an
// expedition, a frame in five of it drawn as well by the SDL backend on SDL's software renderer (in a
// window of the tests' dummy video driver, no display needed); at each of those moments what the window
// shows is what the headless renderer draws of the same frame.
TEST(SdlWindowPlaythrough, TheSoftwareRendererDrawsEveryFrameAsTheHeadlessRendererDoes) {
    if (!testing_support::PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    TemporaryDirectory data("sdl-window-playthrough");
    writeHomeSave(data.path());
    Playthrough run(data.path());
    auto& app = *run.game.application;
    SoftwareWindow window(app.screenWidth(), app.screenHeight());
    ASSERT_NE(window.renderer, nullptr);
    platform::Painter painter(*window.renderer);
    const auto draw = [&] {
        platform::FrameComposer::compose(painter, app.viewport(), &app.stage(), &app.overlay());
    };
    // Every few frames, to keep the test quick: SDL's software renderer takes milliseconds for a frame.
    app.addFrameHook([&](double, bool) {
        if (app.frameCount() % 5 == 0) draw();
    });

    run.start();
    std::set<std::string> seen;
    std::map<std::string, std::int64_t> compareAt;  // a moment seen, and the frame to compare at
    const auto note = [&](const std::string& moment, int framesLater) {
        if (seen.insert(moment).second) compareAt[moment] = run.game.framesStepped + framesLater;
    };
    auto& bus = run.game.context().bus();
    bus.addListener(scenes::home::events::PlayerAttackEvent::START,
                    [&](const framework::Event&) { note("chain", 20); });
    bus.addListener(scenes::home::events::FeverEvent::CARNAGE,
                    [&](const framework::Event&) { note("fever", 10); });
    bus.addListener(core::scene::events::SceneChangeEvent::COMPLETE, [&](const framework::Event& e) {
        note(static_cast<const core::scene::events::SceneChangeEvent&>(e).name(), 150);
    });
    note("home", 0);
    const std::set<std::string> wanted = {"home", "chain", "fever", "story", "adventure"};
    std::set<std::string> compared;
    while (compared != wanted && run.game.framesStepped < 60 * 60 * 20) {
        ASSERT_EQ(run.step(), "");
        for (const auto& [moment, frame] : compareAt) {
            if (!wanted.count(moment) || compared.count(moment) || run.game.framesStepped < frame) continue;
            compared.insert(moment);
            draw();
            // In blocks of 8x8 pixels: a pattern of single pixels scrolled between two texels may fall
            // a texel apart on the two, and blended colours a step apart.
            // Blended colours may be a step apart, and a scaled picture half out of the screen a texel.
            EXPECT_GT(SoftwareWindow::alike(window.read(), app.drawToBitmap(true), 8), 0.95) << moment;
        }
    }
    EXPECT_EQ(compared, wanted) << "after " << run.game.framesStepped << " frames";
}

}  // namespace
