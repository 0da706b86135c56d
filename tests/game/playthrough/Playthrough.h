#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Logger.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/texture/TextureFactory.h"
#include "game/playthrough/Player.h"
#include "game/support/PlayedGame.h"
#include "models/UserModel.h"
#include "models/data/StoryData.h"
#include "platform/store/LocalStoreProvider.h"
#include "scenes/story/models/StoryModel.h"

namespace testing_support {

// The real game played by a `Player` from the title on, one move at a time, with the checks made after
// every move: nothing logged at ERROR or above, no screen two minutes without a way on, the saved
// user agreeing with the game on entering each scene, and no atlas of an earlier screen left loaded.
// PLAYTHROUGH_TRACE prints every move; PLAYTHROUGH_GALLERY writes one picture of each screen passed into
// build/gallery/, on a device screen of PLAYTHROUGH_SCREEN (WxH) when that is set.
class Playthrough {
  public:
    static constexpr std::int64_t STUCK_FRAMES = 60 * 120;

    // On the given data folder (a fresh one if none), its clock starting at that time (the default
    // epoch of a headless run if none).
    explicit Playthrough(const std::filesystem::path& dataFolder = {}, std::int64_t clockStartMs = 0)
        : game(screenArguments(), dataFolder),
          player(game),
          _tracing(std::getenv("PLAYTHROUGH_TRACE") != nullptr),
          _gallery(std::getenv("PLAYTHROUGH_GALLERY") != nullptr) {
        if (clockStartMs > 0) game.application->manualClock()->setEpochMs(clockStartMs);
    }
    std::int64_t now() const { return game.application->clock().epochMs(); }

    // Through the start-up screen and the title to the first scene.
    void start() {
        Logger::clearLogs();
        game.playToFirstScene();
        // Entered at the launch, with what was loaded; the checks begin with the next scene.
        scenes.insert(game.scene());
        _lastScene = game.scene();
        _homeShown = game.scene() == "home";
        using core::scene::events::SceneChangeEvent;
        game.context().bus().addListener(SceneChangeEvent::START, [this](const framework::Event&) {
            _logsAtChange = Logger::logs().size();
        });
        game.context().bus().addListener(SceneChangeEvent::COMPLETE, [this](const framework::Event& e) {
            checkAtlases(static_cast<const SceneChangeEvent&>(e).name());
        });
    }
    // The epilogue seen, the cage visited once more with every boss in it, and the player back on the
    // home field.
    bool finished() const {
        return game.get<common::tutorial::models::TutorialModel>().checkComplete("epilogue_001") &&
               player.done.count("last cage") && game.scene() == "home" && game.requestedScene() == "home";
    }
    // One move and its checks: what went wrong, or nothing.
    std::string step() {
        if (const std::string name = galleryName(); _gallery && _pictured.insert(name).second) {
            game.frames(40);  // faded in, text typed
            game.screenshot(std::to_string(_pictured.size() + 100).substr(1) + "-" + name + ".png",
                            "gallery");
        }
        const auto& user = game.get<models::UserModel>();
        const std::int64_t before = game.framesStepped;
        const std::string done = player.move();
        ++moves[done.substr(0, done.find(' '))];
        const std::int64_t spent = game.framesStepped - before;
        framesPerLevel[user.exp().level()] += spent;
        if (_tracing)
            std::printf("%lld %s %s\n", static_cast<long long>(before), game.scene().c_str(), done.c_str());

        if (game.scene() != _lastScene) {
            scenes.insert(game.scene());
            _lastScene = game.scene();
            if (auto disagreement = savedUserDisagreement(); !disagreement.empty())
                return "on entering " + _lastScene + ": " + disagreement;
        }
        const std::string state = game.scene() + "|" + std::to_string(user.exp().level()) + "|" +
                                  std::to_string(user.exp().current()) + "|" + std::to_string(user.gold()) +
                                  "|" + std::to_string(moves.size());
        _framesSinceProgress = state == _lastState ? _framesSinceProgress + spent : 0;
        _lastState = state;
        if (_framesSinceProgress >= STUCK_FRAMES) {
            game.screenshot("playthrough-stuck.png");
            return "no way on from " + state + " (see playthrough-stuck.png)";
        }
        for (const auto& entry : Logger::logs()) {
            if (entry.rfind("ERROR:", 0) == 0 || entry.rfind("FATAL:", 0) == 0) return entry;
        }
        return _atlasFault;
    }
    void printSummary() const {
        for (const auto& [what, count] : moves) std::printf("%s: %d\n", what.c_str(), count);
        for (const auto& [level, frames] : framesPerLevel) {
            std::printf("level %lld: %.0f s of play\n", static_cast<long long>(level),
                        static_cast<double>(frames) / 60);
        }
    }

    PlayedGame game;
    Player player;
    // Scene changes whose atlases were checked.
    int atlasChecks = 0;
    std::map<std::string, int> moves;
    std::set<std::string> scenes;
    std::map<std::int64_t, std::int64_t> framesPerLevel;

  private:
    // The screen's name; a story's screens are pictured once for each area, the cage at each visit.
    std::string galleryName() const {
        const std::string screen = player.screenName();
        if (screen.rfind("story", 0) == 0) {
            if (const auto* story = game.get<scenes::story::models::StoryModel>().story())
                return screen + "-" + story->area;
        }
        if (screen == "cage") return screen + "-" + std::to_string(player.done.count("last cage") + 1);
        return screen;
    }
    static std::vector<std::string> screenArguments() {
        const char* screen = std::getenv("PLAYTHROUGH_SCREEN");
        return screen ? std::vector<std::string>{"--screen", screen} : std::vector<std::string>{};
    }
    // The saved user, read from disk as the next launch would, against the live model.
    std::string savedUserDisagreement() const {
        auto stores = platform::LocalStoreProvider::inDirectory(game.dataPath());
        const auto& saved = stores.store("user").data();
        if (saved.empty()) return {};  // a new game writes its first save on leaving the home field
        const auto& user = game.get<models::UserModel>();
        const auto level = saved.value("/exp/level"_json_pointer, std::int64_t{-1});
        const auto gold = saved.value("gold", std::int64_t{-1});
        if (level == user.exp().level() && gold == user.gold()) return {};
        return "saved level " + std::to_string(level) + " and gold " + std::to_string(gold) +
               ", the game has " + std::to_string(user.exp().level()) + " and " + std::to_string(user.gold());
    }

    // When a scene is ready, an atlas loaded before its change began is one that stays for the whole
    // run: "common" always, "home", "chara" and "story" once the home scene has been shown. Every other
    // one was read for the scene entered; one still left over from an earlier screen was never freed.
    void checkAtlases(const std::string& scene) {
        std::set<std::string> readForScene;
        const std::string prefix = "INFO: load complete - ", suffix = ".atf";
        for (std::size_t i = _logsAtChange; i < Logger::logs().size(); ++i) {
            const std::string& line = Logger::logs()[i];
            if (line.starts_with(prefix) && line.ends_with(suffix))
                readForScene.insert(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()));
        }
        const std::set<std::string> kept = _homeShown
                                               ? std::set<std::string>{"common", "home", "chara", "story"}
                                               : std::set<std::string>{"common"};
        for (const auto& id : core::texture::TextureFactory::loadedIds()) {
            if (!kept.contains(id) && !readForScene.contains(id) && _atlasFault.empty())
                _atlasFault =
                    "on entering " + scene + ": the atlas " + id + " of an earlier screen is still loaded";
        }
        _homeShown = _homeShown || scene == "home";
        ++atlasChecks;
    }

    const bool _tracing, _gallery;
    std::size_t _logsAtChange = 0;
    bool _homeShown = false;
    std::string _atlasFault;
    std::set<std::string> _pictured;
    std::string _lastState, _lastScene;
    std::int64_t _framesSinceProgress = 0;
};

}  // namespace testing_support
