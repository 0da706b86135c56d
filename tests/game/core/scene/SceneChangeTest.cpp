#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "IllegalOperationError.h"
#include "Logger.h"
#include "common/footer/events/FooterEvent.h"
#include "common/header/events/HeaderEvent.h"
#include "common/tutorial/events/TutorialResponseEvent.h"
#include "common/tutorial/views/TutorialView.h"
#include "core/advert/events/AdvertAppLovinEvent.h"
#include "core/advert/models/AdvertAppLovinModel.h"
#include "core/scene/SceneConst.h"
#include "core/scene/SceneTable.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/scene/models/SceneModel.h"
#include "core/scene/views/SceneView.h"
#include "core/sound/events/SoundPauseEvent.h"
#include "core/sound/events/SoundRegisterEvent.h"
#include "core/sound/models/SoundModel.h"
#include "events/GameDataEvent.h"
#include "framework/Mediator.h"
#include "game/support/ShellWorld.h"
#include "models/TutorialDataModel.h"
#include "scenes/home/events/HomeEvent.h"

namespace {

using core::scene::SceneRow;
using core::scene::events::SceneChangeEvent;

// A scene's root view and its mediator, which finalises the scene when the view leaves the tree.
class FakeRootView final : public platform::DisplayObjectContainer {
  public:
    explicit FakeRootView(std::string name) : scene(std::move(name)) {}
    const std::string scene;
};

// The mediator map creates the mediators, so a test cannot hand them its log; they reach it
// through this pointer. It points into the SceneShell now alive, so two shells must not exist at
// the same time.
std::vector<std::string>* sceneLog = nullptr;

// Turns the root view's entry into the tree and its exit from it into "shown" and "finalize"
// lines, which is how the tests see when a scene is put up and taken down.
class FakeRootMediator final : public framework::MediatorOf<FakeRootView> {
  public:
    void onRegister() override { note("shown "); }
    void onRemove() override { note("finalize "); }

  private:
    // Nothing is noted once the test is over and the context goes.
    void note(const std::string& what) const {
        if (sceneLog) sceneLog->push_back(what + view().scene);
    }
};

// The game's shell with stand-in scenes: each INIT is logged, and the "instant" scenes report ready
// within their INIT as the scenes without atlases do.
class SceneShell {
  public:
    // The optional callback runs during the start but before the scene table is mapped, so a test
    // can add listeners or data that must be there when the game loads.
    explicit SceneShell(const std::function<void(SceneShell&)>& beforeLoad = {}) {
        sceneLog = &log;
        // The logger's lines are static and outlive a shell, so lines left by an earlier test
        // could otherwise satisfy logged() in this one.
        Logger::clearLogs();
        world.start([this, &beforeLoad] {
            if (beforeLoad) beforeLoad(*this);
            std::vector<SceneRow> rows;
            // Each name gets its own INIT event type, a listener for it and a table row. The
            // lambdas capture the name by value because the loop variable is gone by the time a
            // scene is entered.
            for (const std::string name : {"title", "prologue", "story", "home", "cage"}) {
                const bool instant = name == "prologue";
                const framework::EventType init("test." + name + ".init");
                world.context->bus().addListener(init, [this, name, instant](const framework::Event&) {
                    log.push_back("init " + name);
                    // The COMPLETE goes out while the INIT is still being dispatched. The "init"
                    // line is written first, so the log reads "init prologue", then "shown
                    // prologue".
                    if (instant) world.dispatch(SceneChangeEvent(SceneChangeEvent::COMPLETE, name));
                });
                // A row holds the scene's name, the sender of its INIT and the maker of its root
                // view. A name without a row, such as "adventure", counts as a scene that is not
                // built.
                rows.push_back(
                    {name,
                     [init](const framework::Actor& sender) { sender.dispatch(framework::BasicEvent(init)); },
                     [name] { return std::make_shared<FakeRootView>(name); }});
            }
            world.context->injector().mapValue(std::make_shared<core::scene::SceneTable>(std::move(rows)));
            world.context->mediatorMap().mapView<FakeRootView, FakeRootMediator>();
        });
    }
    // Members are destroyed in reverse order, the log before the world. Root views that go down
    // with the world would make their mediators write into a dead vector if the pointer were not
    // cleared first.
    ~SceneShell() { sceneLog = nullptr; }

    void start(const std::string& name, double time = SceneChangeEvent::DEFAULT_TIME) {
        world.dispatch(SceneChangeEvent(SceneChangeEvent::START, name, time));
    }
    void complete(const std::string& name) {
        world.dispatch(SceneChangeEvent(SceneChangeEvent::COMPLETE, name));
    }
    // The title shown, its cover gone, the log empty.
    void showTitle() {
        // 0.2 s brings the first cover to full dark and sends the title's INIT, the COMPLETE shows
        // the title, and 0.1 s more clears the cover. Both logs are emptied last, so a test sees
        // just its own steps.
        world.run(0.2);
        complete("title");
        world.run(0.1);
        log.clear();
        Logger::clearLogs();
    }

    core::scene::views::SceneView& sceneView() const {
        // The scene view is expected as the first child of the root. A cast to a reference throws
        // std::bad_cast if something else stands there, so a wrong tree fails the test at once.
        return dynamic_cast<core::scene::views::SceneView&>(*world.root->getChildAt(0));
    }
    // The scene whose root view is shown, or "" when the container is empty.
    std::string shown() const {
        auto& container = sceneView().container();
        if (container.numChildren() == 0) return "";
        // EXPECT rather than ASSERT, since a failing ASSERT returns without a value and so
        // compiles only in functions that return void.
        EXPECT_EQ(container.numChildren(), 1u);
        return dynamic_cast<FakeRootView&>(*container.getChildAt(0)).scene;
    }
    // The cover's alpha, or -1 when it is not in the tree.
    float cover() const { return sceneView().cover() ? sceneView().cover()->alpha() : -1; }
    // Matches a whole line, so the expected text must include the level prefix, as in "INFO:
    // application activated".
    bool logged(const std::string& line) const {
        const auto& logs = Logger::logs();
        return std::find(logs.begin(), logs.end(), line) != logs.end();
    }

    // Declared before the log and built with it ahead of the constructor's body, so both exist
    // when the start callback begins to use them.
    testing_support::ShellWorld world;
    std::vector<std::string> log;
};

// Follows the change that the game starts by itself on loading: the test sends no START, just the
// COMPLETE that the title would report.
TEST(SceneChange, TheFirstChangeRegistersTheSoundsAndEntersTheTitle) {
    SceneShell shell;
    auto& world = shell.world;
    auto& log = shell.log;
    auto cover = [&] { return shell.cover(); };
    auto shown = [&] { return shell.shown(); };
    auto complete = [&](const char* name) { shell.complete(name); };
    ASSERT_EQ(world.root->numChildren(), 1u);
    // One frame at 60 a second is 1/60 s, which is 1/12 of a 0.2 s fade. The start has thus
    // already run one frame of the darkening.
    EXPECT_FLOAT_EQ(cover(), 1.0f / 12) << "the cover darkens from the first frame on";
    EXPECT_EQ(shown(), "");
    world.run(0.2);
    EXPECT_EQ(log, std::vector<std::string>{"init title"}) << "an empty container finalises nothing";
    // The model names the new scene as soon as its INIT has run, before the scene has reported
    // ready and while the container is still empty.
    EXPECT_EQ(world.get<core::scene::models::SceneModel>().getSceneName(), "title");
    complete("title");
    // The root view comes up within the COMPLETE dispatch, with no frame run in between, and the
    // cover is still fully dark at that moment. The clearing starts with the frames that follow.
    EXPECT_EQ(shown(), "title");
    EXPECT_FLOAT_EQ(cover(), 1);
    world.run(0.1);
    EXPECT_FLOAT_EQ(cover(), -1);
    EXPECT_EQ(log, (std::vector<std::string>{"init title", "shown title"}));

    // The 25 registrations left 22 keys, the second of a twice-named key kept.
    for (const char* key : {"bgm007", "bgm008", "bgm002", "se04_slash", "se_encount", "se11_call_03"}) {
        // The keys picked include some that are registered twice, bgm008, bgm002 and se04_slash,
        // which account for the difference between 25 and 22.
        EXPECT_NE(world.get<core::sound::models::SoundModel>().soundOf(key), nullptr) << key;
    }
    EXPECT_EQ(world.get<core::sound::models::SoundModel>().soundOf("se_encount")->path(), "sounds.Encount");
}

TEST(SceneChange, TheSoundsAreRegisteredInTheirOrder) {
    // Declared before the shell, so that it outlives the bus whose listener writes into it.
    std::vector<std::string> sent;
    SceneShell shell([&sent](SceneShell& starting) {
        // The listener has to be on the bus before the game loads, because the sounds are
        // registered during the start; added after the constructor it would miss them.
        starting.world.context->bus().addListener(
            core::sound::events::SoundRegisterEvent::LINKAGE, [&](const framework::Event& e) {
                const auto& r = static_cast<const core::sound::events::SoundRegisterEvent&>(e);
                sent.push_back(r.name() + "=" + r.path());
            });
    });
    // Order and repeats both matter here: a later registration of a key replaces the earlier one,
    // so moving the lines of a twice-named key could change which asset is kept.
    const std::vector<std::string> expected = {
        "bgm007=sounds.bgm007",        "bgm009=sounds.bgm009",      "bgm008=sounds.bgm008",
        "bgm002=sounds.bgm002",        "bgm008=sounds.bgm008",      "bgm003=sounds.bgm003",
        "bgm004=sounds.bgm004",        "bgm006=sounds.bgm006",      "bgm002=sounds.bgm002",
        "se03_action=sounds.se03",     "se02_cancel=sounds.se02",   "se04_slash=sounds.se04",
        "se04_slash=sounds.se04",      "se07_collect=sounds.se07",  "se08_use_item=sounds.se08",
        "se_encount=sounds.Encount",   "j01_start1=sounds.j01",     "se01_get=sounds.se01",
        "se06_death_boss=sounds.se06", "se05_fall1=sounds.se05",    "j03_warning_boss=sounds.j03",
        "j04_clear=sounds.j04",        "se09_get_boss=sounds.se09", "se10_fall2=sounds.se10",
        "se11_call_03=sounds.se11",
    };
    EXPECT_EQ(sent, expected);
}

// Scripts of requests, from the title shown and idle; each step runs and then the frames given.
TEST(SceneChange, ChangeSequences) {
    // One action of a script. The name is unused by Run and the seconds are unused by Complete;
    // for Start the seconds are the length of the fade, not a wait, so a Run has to follow for
    // time to pass.
    struct Step {
        enum Kind { Start, Complete, Run } kind;
        std::string name;
        double seconds;
    };
    auto startTo = [](const char* name, double time = 0.2) { return Step{Step::Start, name, time}; };
    auto ready = [](const char* name) { return Step{Step::Complete, name, 0}; };
    auto run = [](double seconds) { return Step{Step::Run, "", seconds}; };
    // The expected state after the last step: log lines since the title was shown, the root view
    // in the container, the cover's alpha and a line that must have been logged. An empty warning
    // means that the logger is not checked.
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<std::string> log;
        std::string shown;
        float cover;
        std::string warning;
    };
    // Alpha values follow from the time run: 0.1 s of a 0.2 s fade gives 0.5, and 1.9 s of 2 s
    // gives 0.95. Clearing takes 0.1 s, so after 0.05 s the cover is at 0.5; a new request then
    // darkens it at the 0.2 s pace, adding 0.25 in 0.05 s for 0.75, and reaching 1 after 0.1 s. A
    // refused request leaves the change under way untouched, as "home" still completes after
    // "cage" was turned down.
    const Case cases[] = {
        {"the old scene runs on under the darkening cover",
         {startTo("home"), run(0.1)},
         {},
         "title",
         0.5f,
         ""},
        {"dark: the old scene is finalised before the new one's INIT",
         {startTo("home"), run(0.2)},
         {"finalize title", "init home"},
         "",
         1,
         ""},
        {"ready: the new root view under the cover, which clears in 0.1 s",
         {startTo("home"), run(0.2), ready("home"), run(0.05)},
         {"finalize title", "init home", "shown home"},
         "home",
         0.5f,
         ""},
        {"a scene ready within its INIT is shown at once",
         {startTo("prologue"), run(0.2)},
         {"finalize title", "init prologue", "shown prologue"},
         "prologue",
         1,
         ""},
        {"the scene already shown is entered anew",
         {startTo("title"), run(0.2), ready("title"), run(0.1)},
         {"finalize title", "init title", "shown title"},
         "title",
         -1,
         ""},
        {"a longer fade", {startTo("story", 2), run(1.9)}, {}, "title", 0.95f, ""},
        {"a request while darkening is refused",
         {startTo("home"), run(0.1), startTo("cage"), run(0.1), ready("home"), run(0.1)},
         {"finalize title", "init home", "shown home"},
         "home",
         -1,
         "WARNING: scene change to \"cage\" ignored: \"home\" is being entered"},
        {"a request while dark is refused",
         {startTo("home"), run(0.2), startTo("cage"), run(0.3)},
         {"finalize title", "init home"},
         "",
         1,
         "WARNING: scene change to \"cage\" ignored: \"home\" is being entered"},
        {"a ready from another scene is ignored",
         {startTo("home"), run(0.2), ready("cage"), run(0.1)},
         {"finalize title", "init home"},
         "",
         1,
         "WARNING: scene change: \"cage\" reported ready but is not being entered"},
        {"a ready while idle is ignored",
         {ready("title"), run(0.1)},
         {},
         "title",
         -1,
         "WARNING: scene change: \"title\" reported ready but is not being entered"},
        {"a request while the cover clears darkens it again from where it stands",
         {startTo("home"), run(0.2), ready("home"), run(0.05), startTo("cage"), run(0.05)},
         {"finalize title", "init home", "shown home"},
         "home",
         0.75f,
         ""},
        {"... and reaches dark at the same pace",
         {startTo("home"), run(0.2), ready("home"), run(0.05), startTo("cage"), run(0.1)},
         {"finalize title", "init home", "shown home", "finalize home", "init cage"},
         "",
         1,
         ""},
        {"a scene that is not built is refused and the current one stays",
         {startTo("adventure"), run(0.3)},
         {},
         "title",
         -1,
         "ERROR: scene change: there is no scene \"adventure\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new shell for each case, since a change left unfinished, as several scripts do on
        // purpose, would make the next case's first request be refused.
        SceneShell shell;
        shell.showTitle();
        for (const Step& step : c.steps) {
            if (step.kind == Step::Start) shell.start(step.name, step.seconds);
            if (step.kind == Step::Complete) shell.complete(step.name);
            if (step.kind == Step::Run) shell.world.run(step.seconds);
        }
        EXPECT_EQ(shell.log, c.log);
        EXPECT_EQ(shell.shown(), c.shown);
        // The tolerance absorbs rounding in the summed frame times yet is well below 1/12, the
        // step of one frame in a 0.2 s fade, so a fade one frame off is still noticed.
        EXPECT_NEAR(shell.cover(), c.cover, 0.02);
        if (!c.warning.empty()) {
            EXPECT_TRUE(shell.logged(c.warning)) << c.warning;
        }
    }
}

TEST(SceneChange, BarsAndScriptOverlaysShownDuringAChangeLieAboveTheCoverUntilTheNextChange) {
    using common::footer::events::FooterEvent;
    using common::header::events::HeaderEvent;
    // The script data is put in before the game loads. It holds a single line, t_001, so the later
    // request for t_404 is one for an unknown id.
    SceneShell shell([](SceneShell& starting) {
        auto& injector = starting.world.context->injector();
        injector.mapSingleton<models::TutorialDataModel>();
        injector.get<models::TutorialDataModel>().setDataList(
            {models::data::TutorialData::make("t_001", "", "", "next", "t_002")});
    });
    shell.showTitle();
    auto& view = shell.sceneView();
    EXPECT_EQ(view.header()->parent(), nullptr);
    EXPECT_EQ(view.footer()->y(), 960);

    // Leaves the change at the point where home's root view is up and the cover has not begun to
    // clear. No frame runs until the order of the children has been checked, so the cover is still
    // in the tree.
    shell.start("home");
    shell.world.run(0.2);
    shell.complete("home");
    // The home scene shows both bars as its root view comes up, under the clearing cover.
    for (int twice = 0; twice < 2; ++twice) {
        // Sent twice to show that a bar already in the tree is not added again; a second copy
        // would push the child count below past five.
        shell.world.dispatch(HeaderEvent(HeaderEvent::SHOW));
        shell.world.dispatch(FooterEvent(FooterEvent::SHOW));
    }
    // The first request adds one overlay on top. The second adds nothing and just logs an error,
    // so the count grows by one for the two.
    shell.world.dispatch(common::tutorial::events::TutorialResponseEvent(
        common::tutorial::events::TutorialResponseEvent::START, "t_001"));
    shell.world.dispatch(common::tutorial::events::TutorialResponseEvent(
        common::tutorial::events::TutorialResponseEvent::START, "t_404"));
    // Gives -1 for a null child, so a cover that is not in the tree shows up as a wrong index
    // instead of a null dereference.
    auto indexOf = [&view](const platform::DisplayObject* child) {
        return child ? view.getChildIndex(*child) : -1;
    };
    const int cover = indexOf(view.cover());
    // Asserted because the fixed index 4 used below needs five children: container 0, cover 1,
    // header 2, footer 3, overlay 4.
    ASSERT_EQ(view.numChildren(), 5u) << "the container, the cover, both bars once and one overlay";
    EXPECT_EQ(indexOf(view.header().get()), cover + 1);
    EXPECT_EQ(indexOf(view.footer().get()), cover + 2);
    EXPECT_NE(dynamic_cast<common::tutorial::views::TutorialView*>(view.getChildAt(4)), nullptr);
    EXPECT_TRUE(shell.logged("ERROR: script overlay: there is no line \"t_404\""));

    // Once the cover has cleared and left, the overlay is the last child and can be removed by
    // index. Container, header and footer stay at 0, 1 and 2, so the next cover lands at 3.
    shell.world.run(0.1);
    view.getChildAt(view.numChildren() - 1)->removeFromParent();
    shell.start("cage");
    shell.world.frames(1);
    EXPECT_EQ(indexOf(view.cover()), 3) << "the next change's cover goes above the bars";
    // The second HIDE finds the header already out of the tree and must do no harm. The footer
    // stays, since each bar is hidden by its own event.
    for (int twice = 0; twice < 2; ++twice) shell.world.dispatch(HeaderEvent(HeaderEvent::HIDE));
    EXPECT_EQ(view.header()->parent(), nullptr);
    EXPECT_EQ(view.footer()->parent(), &view);
}

// Pins the texts of the scene names and event types. Names are matched as text against the scene
// table, so a changed spelling would turn a request into one for an unknown scene.
TEST(SceneNames, TheElevenScenesAndTheEventTypes) {
    using core::scene::SceneConst;
    EXPECT_EQ((std::vector<std::string>{SceneConst::TITLE, SceneConst::PROLOGUE, SceneConst::OPENING,
                                        SceneConst::INTERLUDE, SceneConst::ENDING, SceneConst::EPILOGUE,
                                        SceneConst::STORY, SceneConst::EVOLUTION, SceneConst::HOME,
                                        SceneConst::CAGE, SceneConst::ADVENTURE}),
              (std::vector<std::string>{"title", "prologue", "opening", "interlude", "ending", "epilogue",
                                        "story", "evolution", "home", "cage", "adventure"}));
    // The class just holds constants; making an object of it is an error.
    EXPECT_THROW(SceneConst(), IllegalOperationError);
    EXPECT_EQ(SceneChangeEvent::START.str(), "core.scene.events.SceneChangeEvent.start");
    EXPECT_EQ(SceneChangeEvent::COMPLETE.str(), "core.scene.events.SceneChangeEvent.complete");
}

}  // namespace

namespace {

using core::sound::events::SoundPauseEvent;

// The display control of the running application, noting every request in the shared log.
class NotingDisplay final : public platform::DisplayControl {
  public:
    // Keeps references to both arguments, so the real display and the log must outlive it.
    NotingDisplay(platform::DisplayControl& real, std::vector<std::string>& log) : _real(real), _log(log) {}
    // The note is written before the call is passed on, so the log shows the order of the requests
    // even if the real display causes further notes.
    void stopRendering() override { note("stop rendering"), _real.stopRendering(); }
    void startRendering() override { note("start rendering"), _real.startRendering(); }
    bool isRendering() const override { return _real.isRendering(); }
    void setFrameRate(double rate) override {
        // The cast to int would turn 0.1 into 0, so rates below 1 get a fixed text, whatever their
        // exact value; 60.0 becomes "frame rate 60".
        note(rate < 1 ? "frame rate 0.1" : "frame rate " + std::to_string(static_cast<int>(rate)));
        _real.setFrameRate(rate);
    }
    // Passed on without a note, so that a reset does not appear in the expected logs.
    void resetGraphicsContext() override { _real.resetGraphicsContext(); }

  private:
    void note(const std::string& what) { _log.push_back(what); }
    platform::DisplayControl& _real;
    std::vector<std::string>& _log;
};

// The shell with the application's notices, what they send on the bus and what they ask of the display
// noted in one log.
class LifeCycleShell : public SceneShell {
  public:
    // The base class is built first, so the game is already started and both world.display and the
    // log exist when the noting display takes references to them.
    LifeCycleShell() : display(world.display, log) {
        world.mapService<platform::DisplayControl>(display);
        auto& bus = world.context->bus();
        // Bus events are noted in the same log as the display requests, which lets a test check
        // their order relative to each other.
        for (const auto& [type, word] :
             {std::pair{SoundPauseEvent::PAUSE, "music paused"},
              std::pair{SoundPauseEvent::RESUME, "music resumed"},
              std::pair{events::GameDataEvent::SAVE, "saved"},
              std::pair{scenes::home::events::HomeEvent::REFRESH, "home refreshed"}}) {
            bus.addListener(
                type, [this, note = std::string(word)](const framework::Event&) { log.push_back(note); });
        }
        // Called last, as it also empties the log of whatever the start and the mappings above
        // have noted.
        showTitle();
    }
    // A rewarded video of the stand-in service, from its request to the moment it is on screen.
    void showVideo() {
        using core::advert::events::AdvertAppLovinEvent;
        world.dispatch(AdvertAppLovinEvent(AdvertAppLovinEvent::PRELOAD_REWARDED_VIDEO));
        world.run(1.1);
        world.dispatch(AdvertAppLovinEvent(AdvertAppLovinEvent::SHOW_REWARDED_VIDEO));
        world.frames(1);
        ASSERT_TRUE(world.get<core::advert::models::AdvertAppLovinModel>().isPlayingRewardedVideo());
    }

    NotingDisplay display;
};

// Going away notes the same four lines with or without a video. Coming back differs: under a video
// just the home refresh happens, and music, rendering and frame rate stay as they were in the
// background.
TEST(SceneLifeCycle, GoingToTheBackgroundAndComingBackWithAndWithoutAVideoOnScreen) {
    struct Case {
        bool video;
        std::vector<std::string> away;
        std::vector<std::string> back;
        bool renderingBack;
    };
    const std::vector<std::string> away = {"music paused", "saved", "stop rendering", "frame rate 0.1"};
    const Case cases[] = {
        {false, away, {"music resumed", "start rendering", "frame rate 60", "home refreshed"}, true},
        // The video's close restores music and rendering itself.
        {true, away, {"home refreshed"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.video ? "with a video on screen" : "without a video");
        LifeCycleShell shell;
        auto& app = shell.world.app;
        if (c.video) shell.showVideo();
        // Drops what showing the video has noted, so that the log holds the deactivation alone.
        shell.log.clear();
        app.setActive(false);
        EXPECT_EQ(shell.log, c.away);
        EXPECT_FALSE(app.isRendering());
        EXPECT_FALSE(app.keepAwake());
        EXPECT_TRUE(shell.logged("INFO: application deactivated"));

        shell.log.clear();
        app.setActive(true);
        EXPECT_EQ(shell.log, c.back);
        EXPECT_EQ(app.isRendering(), c.renderingBack);
        // Under a video the rate stays at the background's 0.1 after the return. Both sides hold
        // the same literal, so the exact comparison is sound.
        EXPECT_EQ(app.frameRate(), c.renderingBack ? 60 : 0.1);
        EXPECT_TRUE(app.keepAwake());
        EXPECT_TRUE(shell.logged("INFO: application activated"));
    }
}

// The other half of the video case above: the application is back, yet rendering stays off until
// the video ends.
TEST(SceneLifeCycle, AVideosCloseResumesWhatComingBackLeftAlone) {
    LifeCycleShell shell;
    shell.showVideo();
    shell.world.app.setActive(false);
    shell.world.app.setActive(true);
    shell.log.clear();
    // Long enough for the video to end. Its close turns rendering on before the music, while a
    // plain return to the application resumes the music first.
    shell.world.run(6);
    EXPECT_FALSE(shell.world.get<core::advert::models::AdvertAppLovinModel>().isPlayingRewardedVideo());
    EXPECT_EQ(shell.log, (std::vector<std::string>{"start rendering", "frame rate 60", "music resumed"}));
    EXPECT_TRUE(shell.world.app.isRendering());
}

// Closing goes through the same four steps as going to the background, in the same order, and then
// asks for the exit.
TEST(SceneLifeCycle, ClosingTheWindowSaves) {
    LifeCycleShell shell;
    shell.log.clear();
    shell.world.app.close();
    EXPECT_EQ(shell.log,
              (std::vector<std::string>{"music paused", "saved", "stop rendering", "frame rate 0.1"}));
    EXPECT_TRUE(shell.world.app.exitRequested());
}

TEST(SceneLifeCycle, AChangeUnderWayStandsStillInTheBackgroundAndFinishesAfter) {
    LifeCycleShell shell;
    shell.start("home");
    shell.world.run(0.1);
    shell.world.app.setActive(false);
    // Ten times the length of the whole fade. The cover would be fully dark long before the end if
    // the change went on in the background, but it stays at the half reached in the first 0.1 s.
    shell.world.run(2);
    EXPECT_NEAR(shell.cover(), 0.5, 0.02);
    shell.world.app.setActive(true);
    // Removes the notes of the return, leaving the log for the rest of the change: 0.1 s completes
    // the 0.2 s fade, the title is finalised and home's INIT runs.
    shell.log.clear();
    shell.world.run(0.1);
    EXPECT_EQ(shell.log, (std::vector<std::string>{"finalize title", "init home"}));
}

}  // namespace
