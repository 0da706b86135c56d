#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "Logger.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "game/support/TitleWorld.h"
#include "models/TutorialDataModel.h"

namespace testing_support {

// The game's context standing on its title screen, ready to be sent into a narrative scene with the
// script rows the test gives. Scene and music requests are recorded as "<kind> <name>" ("scene opening",
// "bgm bgm009", "se se03_action") in `sent`.
class NarrativeWorld {
  public:
    using TutorialData = models::data::TutorialData;
    // Where the skip button of every narrative scene lies on the screen.
    static constexpr platform::Point SKIP_POINT{600, 925};

    NarrativeWorld() {
        Logger::clearLogs();
        title.showTitle();
        using core::scene::events::SceneChangeEvent;
        using core::sound::events::SoundPlayEvent;
        title.shell.context->bus().addListener(SceneChangeEvent::START, [this](const framework::Event& e) {
            sent.push_back("scene " + static_cast<const SceneChangeEvent&>(e).name());
        });
        for (const auto& [type, kind] :
             {std::pair{SoundPlayEvent::BGM, "bgm"}, std::pair{SoundPlayEvent::SE, "se"}}) {
            title.shell.context->bus().addListener(type, [this, kind](const framework::Event& e) {
                sent.push_back(std::string(kind) + " " + static_cast<const SoundPlayEvent&>(e).name());
            });
        }
    }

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
        dispatch(SceneChangeEvent(SceneChangeEvent::START, scene));
        for (int i = 0; i < 120 && !title.shown<View>(); ++i) frames(1);
        sent.clear();
        View* view = title.shown<View>();
        if (!view) throw std::runtime_error("scene " + scene + " was not shown");
        return *view;
    }
    void frames(int count) { title.frames(count); }
    void run(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }
    void tapSkip() { title.shell.tap(SKIP_POINT); }
    template <class View>
    View* shown() const {
        return title.shown<View>();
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
