#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "Logger.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "common/tutorial/views/TutorialView.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "game/support/TitleWorld.h"
#include "models/TutorialDataModel.h"

namespace testing_support {

// The game's context standing on its title screen, ready to be sent into a narrative scene with the
// script rows the test gives. From the change into a scene on, scene and sound requests are recorded as
// "<kind> <name>" ("scene opening", "bgm bgm009", "se se03_action") in `sent`, and script completions
// as "done <id>".
class NarrativeWorld {
  public:
    using TutorialData = models::data::TutorialData;
    // Where the skip button of every narrative scene lies on the screen.
    static constexpr platform::Point SKIP_POINT{600, 925};
    static constexpr std::uint32_t PICTURE_COLOR = 0xFF30A0C0;

    // The atlases the picture scenes and the script overlay load.
    static std::vector<std::string> atlasIds() {
        return {"opening",   "ending",    "story",     "chara",     "background_event", "figure101",
                "figure102", "figure103", "figure104", "figure105", "figure106"};
    }

    NarrativeWorld() {
        Logger::clearLogs();
        for (const auto& id : atlasIds()) {
            std::vector<FakeAssets::Region> regions = {{"frame", 0, 0, 40, 10},
                                                       {"event_30100", 0, 0, 32, 48}};
            if (id.rfind("figure", 0) == 0) {
                const std::string face = "chara_" + id.substr(6);
                regions = {{face + "_00", 0, 0, 20, 30}, {face + "_01", 20, 0, 20, 30}};
            }
            title.shell.assets.addAtlas(id, regions, 64, 64, PICTURE_COLOR);
        }
        title.showTitle();
        using core::scene::events::SceneChangeEvent;
        using core::sound::events::SoundPlayEvent;
        title.shell.context->bus().addListener(SceneChangeEvent::START, [this](const framework::Event& e) {
            sent.push_back("scene " + static_cast<const SceneChangeEvent&>(e).name());
        });
        using common::tutorial::events::TutorialEvent;
        title.shell.context->bus().addListener(TutorialEvent::COMPLETE, [this](const framework::Event& e) {
            sent.push_back("done " + static_cast<const TutorialEvent&>(e).id());
        });
        for (const auto& [type, kind] :
             {std::pair{SoundPlayEvent::BGM, "bgm"}, std::pair{SoundPlayEvent::SE, "se"}}) {
            title.shell.context->bus().addListener(type, [this, kind](const framework::Event& e) {
                sent.push_back(std::string(kind) + " " + static_cast<const SoundPlayEvent&>(e).name());
            });
        }
    }

    ~NarrativeWorld() {
        for (const auto& id : atlasIds()) core::texture::TextureFactory::getInstance(id).dispose();
    }
    NarrativeWorld(const NarrativeWorld&) = delete;
    NarrativeWorld& operator=(const NarrativeWorld&) = delete;

    template <class T>
    T& get() {
        return title.get<T>();
    }
    void dispatch(const framework::Event& event) { title.dispatch(event); }
    void rows(std::vector<TutorialData> list) {
        get<models::TutorialDataModel>().setDataList(std::move(list));
    }
    common::tutorial::models::TutorialModel& tutorial() {
        return get<common::tutorial::models::TutorialModel>();
    }

    // Changes to the scene and runs until its root view of class View is shown.
    template <class View>
    View& enter(const std::string& scene) {
        using core::scene::events::SceneChangeEvent;
        sent.clear();
        dispatch(SceneChangeEvent(SceneChangeEvent::START, scene));
        for (int i = 0; i < 120 && !title.shown<View>(); ++i) frames(1);
        if (!title.shown<View>()) throw std::runtime_error("scene " + scene + " was not shown");
        return showing<View>();
    }
    void frames(int count) { title.frames(count); }
    void run(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }
    void tapSkip() { title.shell.tap(SKIP_POINT); }
    // Taps the middle of the screen, where an open script overlay takes it.
    void tapScript() { title.shell.tap({320, 400}); }
    // The newest script overlay on the screen, or null.
    common::tutorial::views::TutorialView* scriptOverlay() const {
        common::tutorial::views::TutorialView* newest = nullptr;
        TitleWorld::visit(*title.shell.root, [&newest](platform::DisplayObject& object) {
            if (auto* overlay = dynamic_cast<common::tutorial::views::TutorialView*>(&object))
                newest = overlay;
        });
        return newest;
    }
    // The line the newest script overlay shows, or "" without one.
    std::string scriptShown() const {
        const auto* overlay = scriptOverlay();
        return overlay ? overlay->data().id : std::string();
    }
    // Taps the newest overlay through its lines until it has closed (at most `taps` taps).
    void tapThroughScript(int taps = 20) {
        const auto* overlay = scriptOverlay();
        for (int i = 0; i < taps && overlay && scriptOverlay() == overlay; ++i) {
            frames(10);
            tapScript();
            frames(1);
        }
    }
    // The ids of the atlases loaded so far, in order.
    static std::vector<std::string> atlasesLoaded() {
        std::vector<std::string> ids;
        const std::string prefix = "INFO: load complete - ";
        for (const auto& line : Logger::logs()) {
            if (line.rfind(prefix, 0) == 0 && line.size() > prefix.size() + 4 && line.ends_with(".atf")) {
                ids.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 4));
            }
        }
        return ids;
    }
    template <class View>
    View* shown() const {
        return title.shown<View>();
    }
    // The same view, for a test that reads it: one that is missing fails the test instead of crashing it.
    template <class View>
    View& showing() const {
        View* view = title.shown<View>();
        if (!view) throw std::runtime_error(std::string("no ") + typeid(View).name() + " on the screen");
        return *view;
    }
    std::size_t count(const std::string& line) const {
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), line));
    }
    static bool logged(const std::string& line) {
        const auto& logs = Logger::logs();
        return std::find(logs.begin(), logs.end(), line) != logs.end();
    }

    TitleWorld title;
    std::vector<std::string> sent;
};

}  // namespace testing_support
