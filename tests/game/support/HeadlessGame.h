/*
 * Builds a complete game in a temporary asset folder and lets a test drive it frame by frame. The
 * constructor writes the files, parses the options, opens the application and launches the
 * preloader, in that order, since each step needs the one before. Tests then step frames, inject
 * touches through the application and read single pixels back. The destructor runs the launch's
 * take-down before it releases the application.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Main.h"
#include "MainContext.h"
#include "MainView.h"
#include "Preloader.h"
#include "game/models/MasterDataFixture.h"
#include "models/UserModel.h"
#include "platform/TemporaryDirectory.h"
#include "platform/app/Application.h"
#include "platform/render/AtfImage.h"
#include "platform/render/Bitmap.h"

namespace testing_support {

// The whole game, headless, as the executable runs it, over a small asset folder of its own: the atlas
// "common", the font, the title's atlas, the start-up images (each of one colour), a small master data
// and a settings file. The test steps
// frames (1/60 s each) and injects touches; everything is taken down at the end.
class HeadlessGame {
  public:
    // Opaque and different from one another, so one pixel is enough to tell which picture is on
    // screen.
    static constexpr std::uint32_t LAUNCH_COLOR = 0xFF20A040;
    static constexpr std::uint32_t QUEN_COLOR = 0xFFE03020;
    static constexpr std::uint32_t WALLPAPER_COLOR = 0xFF3050C0;
    static constexpr std::uint32_t TITLE_COLOR = 0xFF6040A0;

    explicit HeadlessGame(std::vector<std::string> arguments = {}) {
        writeAssets();
        // The fixed options go in front, so anything a test passes is parsed after them.
        arguments.insert(arguments.begin(), {"--headless", "--assets", assets.path().string()});
        auto parsed = platform::Options::parse(arguments);
        // ADD_FAILURE records the message but doesn't stop the constructor. With an error in the
        // variant, std::get below throws std::bad_variant_access, so no game is opened.
        if (auto* error = std::get_if<std::string>(&parsed)) ADD_FAILURE() << *error;
        application = std::make_unique<platform::Application>(std::get<platform::Options>(parsed));
        application->open();
        takeDown = Preloader::launch(*application);
    }
    ~HeadlessGame() {
        // Has to run while the application still exists, because launch() was given a reference to
        // it. The check covers an empty function, which would throw when called.
        if (takeDown) takeDown();
        application.reset();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void frames(int count) {
        for (int i = 0; i < count; ++i) application->step();
    }
    // Steps until `done` holds, at most `limit` frames; the frames stepped.
    int framesUntil(const std::function<bool()>& done, int limit = 2000) {
        int stepped = 0;
        // The condition is tested before each step, so 0 means that it held already. A result
        // equal to the limit doesn't tell success on the last frame from giving up; ask the
        // condition again, as loadSavedState() does. The default of 2000 frames is about 33
        // seconds of game time.
        while (!done() && stepped < limit) {
            application->step();
            ++stepped;
        }
        return stepped;
    }
    // Relies on the preloader being the first child of the overlay, so it is valid only after
    // launch() has put it there.
    Preloader& preloader() const { return static_cast<Preloader&>(*application->overlay().getChildAt(0)); }
    // The running game's context, once its display layer has started.
    MainContext& context() const { return preloader().main()->view()->context(); }
    // From the launch: waits for the title, taps it and steps until the saved state is loaded; whether
    // it was.
    bool loadSavedState() {
        frames(1);
        // Shared with the listener, which stays registered after this function returns; a plain
        // local captured by reference would be left dangling.
        auto titleStarted = std::make_shared<bool>(false);
        preloader().notices().addStartTitleListener([titleStarted] { *titleStarted = true; });
        // The tap must wait for this, since touches during the logos are ignored.
        framesUntil([&] { return *titleStarted; });
        application->injectTouch(platform::TouchPhase::Began, {320, 700});
        application->injectTouch(platform::TouchPhase::Ended, {320, 700});
        const auto loaded = [this] {
            return context().injector().get<models::UserModel>().isSaveDataLoaded();
        };
        framesUntil(loaded);
        // Asked again because the wait also ends at its frame limit.
        return loaded();
    }
    // Draws the whole picture for each call, so a test that needs many pixels should keep the
    // bitmap instead.
    std::uint32_t pixel(int x, int y) const { return application->drawToBitmap(true).pixel(x, y); }

    // Declared first and so destroyed last: the folder outlives the application that reads from
    // it.
    TemporaryDirectory assets{"headless-game"};
    std::unique_ptr<platform::Application> application;
    std::function<void()> takeDown;

  private:
    void write(const std::string& file, const std::vector<std::uint8_t>& bytes) const {
        // Creates "fonts", "startup" and "data" on first use; an ofstream doesn't make missing
        // folders and would fail without an exception.
        std::filesystem::create_directories((assets.path() / file).parent_path());
        // Binary mode keeps the image bytes as they are on platforms that translate line ends.
        std::ofstream(assets.path() / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void write(const std::string& file, const std::string& text) const {
        // Copies the characters into bytes so that text takes the same path as images, with no
        // terminator added.
        write(file, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    void writeAssets() const {
        write("common.atf", platform::AtfImage::encode(platform::Bitmap(8, 8, 0xFF000000)));
        write(
            "common.xml",
            R"(<TextureAtlas imagePath="common.atf"><SubTexture name="black" x="0" y="0" width="8" height="8"/></TextureAtlas>)");
        // The region "back" in the XML below covers this 64 by 96 bitmap exactly; change the two
        // together.
        write("title.atf", platform::AtfImage::encode(platform::Bitmap(64, 96, TITLE_COLOR)));
        write(
            "title.xml",
            R"(<TextureAtlas imagePath="title.atf"><SubTexture name="back" x="0" y="0" width="64" height="96"/></TextureAtlas>)");
        write("data/master.json", models::test::masterDataFixture().dump());
        write("fonts/DotGothic24.png", platform::Bitmap(8, 8, 0xFFFFFFFF).encodePng());
        write(
            "fonts/DotGothic24.fnt",
            R"(<font><info face="DotGothic24" size="24"/><common lineHeight="28" base="23"/><chars><char id="65" x="0" y="0" width="8" height="8" xoffset="0" yoffset="0" xadvance="8" page="0"/></chars></font>)");
        // All the launch images get the same picture, so LAUNCH_COLOR is right whichever of them
        // the start-up screen picks.
        for (const char* launch : {"Default_2x", "Default_568h_2x", "Default_667h_2x", "Default_736h_3x",
                                   "Default_Portrait_2x_ipad"}) {
            write(std::string("startup/") + launch + ".png",
                  platform::Bitmap(64, 96, LAUNCH_COLOR).encodePng());
        }
        write("startup/quen.png", platform::Bitmap(64, 96, QUEN_COLOR).encodePng());
        for (const char* wallpaper : {"wallpaper_top", "wallpaper_bottom"}) {
            write(std::string("startup/") + wallpaper + ".png",
                  platform::Bitmap(640, 200, WALLPAPER_COLOR).encodePng());
        }
        // Names under .test are reserved for testing, so none of these belongs to a real host.
        write("settings.json", R"({"server": "https://game.test", "store_url_ios": "https://ios.test",
            "store_url_android": "https://android.test", "terms_url": "https://terms.test",
            "applovin_sdk_key": "key"})");
    }
};

}  // namespace testing_support
