#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Main.h"
#include "MainContext.h"
#include "MainView.h"
#include "Preloader.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "game/support/TestPaths.h"
#include "platform/TemporaryDirectory.h"
#include "platform/app/Application.h"
#include "platform/display/DisplayObjectContainer.h"

namespace testing_support {

// The real game as the executable runs it, headless, over the built assets and the shipped master
// data, with a fresh data folder of its own (or the one given, to play on from what it holds) and a
// fixed seed. The test steps frames (1/60 s each) and
// taps the screen in design coordinates; `playToFirstScene` goes through the start-up screen and the
// title as a player does. Events of chosen types are noted in order.
class PlayedGame {
  public:
    explicit PlayedGame(std::vector<std::string> arguments = {}, const std::filesystem::path& dataFolder = {})
        : _dataPath(dataFolder.empty() ? dataDir.path() : dataFolder) {
        arguments.insert(arguments.begin(), {"--headless", "--assets", testAssetDir(), "--data-dir",
                                             _dataPath.string(), "--seed", "7"});
        auto parsed = platform::Options::parse(arguments);
        if (auto* error = std::get_if<std::string>(&parsed)) ADD_FAILURE() << *error;
        application = std::make_unique<platform::Application>(std::get<platform::Options>(parsed));
        application->open();
        takeDown = Preloader::launch(*application);
    }
    ~PlayedGame() {
        if (takeDown) takeDown();
        application.reset();
    }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    static bool assetsBuilt() {
        return std::filesystem::exists(std::filesystem::path(testAssetDir()) / "chara.atf");
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) step();
    }
    // Steps until `done` holds, at most `limit` frames; whether it came to hold.
    bool framesUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) step();
        return done();
    }
    void tap(platform::Point point) {
        application->injectTouch(platform::TouchPhase::Began, point);
        application->injectTouch(platform::TouchPhase::Ended, point);
    }

    const std::filesystem::path& dataPath() const { return _dataPath; }
    MainContext& context() const { return Main::instance()->view()->context(); }
    template <class T>
    T& get() const {
        return context().injector().get<T>();
    }
    void dispatch(const framework::Event& event) const { context().dispatch(event); }
    void record(framework::EventType type,
                std::function<std::string(const framework::Event&)> describe = {}) {
        context().bus().addListener(type, [this, describe](const framework::Event& event) {
            sent.push_back(event.type().str() + (describe ? " " + describe(event) : ""));
        });
    }
    // The scene the last finished scene change showed, and the last one asked for.
    const std::string& scene() const { return _scene; }
    const std::string& requestedScene() const { return _requested; }

    // From launch through the start-up screen and a tap on the title until the first scene is shown.
    void playToFirstScene() {
        ASSERT_TRUE(framesUntil([] { return Main::instance() && Main::instance()->view(); }, 600));
        using core::scene::events::SceneChangeEvent;
        context().bus().addListener(SceneChangeEvent::COMPLETE, [this](const framework::Event& e) {
            _scene = static_cast<const SceneChangeEvent&>(e).name();
        });
        context().bus().addListener(SceneChangeEvent::START, [this](const framework::Event& e) {
            _requested = static_cast<const SceneChangeEvent&>(e).name();
        });
        ASSERT_TRUE(framesUntil([this] { return _scene == "title"; }, 600));
        bool titleStarted = false;
        auto& preloader = static_cast<Preloader&>(*application->overlay().getChildAt(0));
        preloader.notices().addStartTitleListener([&titleStarted] { titleStarted = true; });
        framesUntil([&titleStarted] { return titleStarted; }, 1200);
        frames(30);
        _requested.clear();
        tap({320, 700});
        ASSERT_TRUE(framesUntil([this] { return !_requested.empty() && _scene == _requested; }, 1200));
        frames(10);  // the cover lifts
    }

    // Every view of that class on the stage, in the display tree's order (a parent before its children).
    template <class T>
    std::vector<T*> find() const {
        std::vector<T*> found;
        collect(application->stage(), found);
        return found;
    }
    // The first of them, or null.
    template <class T>
    T* findFirst() const {
        const auto found = find<T>();
        return found.empty() ? nullptr : found.front();
    }

    // Writes what the screen shows now, for a look, into that folder of the build.
    void screenshot(const std::string& name, const std::string& folderName = "screenshots") const {
        const auto folder = std::filesystem::path(testAssetDir()).parent_path() / folderName;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(application->drawToBitmap(true).writePng((folder / name).string()));
    }

    // Frames stepped since launch.
    std::int64_t framesStepped = 0;
    TemporaryDirectory dataDir{"played-game"};
    std::unique_ptr<platform::Application> application;
    std::function<void()> takeDown;
    std::vector<std::string> sent;

  private:
    template <class T>
    static void collect(platform::DisplayObject& object, std::vector<T*>& found) {
        if (auto* view = dynamic_cast<T*>(&object)) found.push_back(view);
        if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
            for (std::size_t i = 0; i < container->numChildren(); ++i)
                collect(*container->getChildAt(i), found);
        }
    }

    std::filesystem::path _dataPath;

    void step() {
        application->step();
        ++framesStepped;
    }

    std::string _scene;
    std::string _requested;
};

}  // namespace testing_support
