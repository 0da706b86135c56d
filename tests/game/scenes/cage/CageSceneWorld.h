#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameSceneTable.h"
#include "core/scene/SceneConst.h"
#include "core/scene/SceneTable.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/scene/views/SceneView.h"
#include "core/texture/TextureFactory.h"
#include "game/support/ShellWorld.h"
#include "models/MonsterCommentDataModel.h"
#include "models/MonsterDataModel.h"
#include "platform/display/SliceImage.h"
#include "platform/time/ScriptedRandom.h"
#include "scenes/cage/events/CageEvent.h"
#include "scenes/cage/events/CageMonsterEvent.h"
#include "scenes/cage/models/CageFieldModel.h"
#include "scenes/cage/views/CageFieldView.h"
#include "scenes/cage/views/CageView.h"
#include "scenes/cage/views/MonsterSprite.h"

namespace testing_support {

// The game's context with the cage scene as the game maps it, the home scene stood in for by a plain
// view, and the cage's atlases served by a fake loader: "cage" and "background_event" with their
// regions, "chara" with the shadow and the frames of the monsters "m1" and "m2" (and the extra kinds),
// 16 x 20 trimmed out of a 24 x 24 picture whose foot is at (12, 24). "m3" has an untrimmed first frame and
// no second one. "chara" is loaded at start, as the home field leaves it.
class CageSceneWorld {
  public:
    static inline const std::string HOME_VIEW = "home stand-in";

    // The master data holds the monsters m1, m2, m3 and `extra` kinds that look like m1; m1 has a comment.
    explicit CageSceneWorld(int extra = 0) {
        for (int i = 0; i < extra; ++i) extraKinds.push_back("k" + std::to_string(i));
        shell.assets.addAtlas(
            "cage",
            {{"title", 0, 0, 400, 64}, {"btn_back", 0, 64, 180, 64}, {"balloon_comment1", 0, 128, 320, 64}},
            512, 256);
        shell.assets.addAtlas("background_event", {{"event_20100", 0, 0, 320, 480}}, 512, 512);
        std::vector<FakeAssets::Region> chara{{"shadow", 0, 0, 20, 8}, {"m3_1", 0, 40, 24, 24}};
        for (const char* code : {"m1", "m2"}) {
            for (const char* frame : {"_1", "_2"}) {
                chara.push_back({std::string(code) + frame, 0, 16, 16, 20, true, -4, -4, 24, 24});
            }
        }
        for (const auto& code : extraKinds) {
            for (const char* frame : {"_1", "_2"})
                chara.push_back({code + frame, 0, 16, 16, 20, true, -4, -4, 24, 24});
        }
        shell.assets.addAtlas("chara", chara, 128, 128);
    }
    ~CageSceneWorld() {
        for (const char* id : {"cage", "background_event", "chara"}) {
            core::texture::TextureFactory::getInstance(id).dispose();
        }
    }

    void start() {
        shell.start([this] {
            shell.context->injector().mapValue(
                std::make_shared<core::scene::SceneTable>(std::vector<core::scene::SceneRow>{
                    *GameSceneTable().find(core::scene::SceneConst::CAGE), homeRow()}));
            std::vector<models::data::MonsterData> rows;
            for (const auto& code : allKinds()) {
                models::data::MonsterData row;
                row.id = code;
                row.center = {12, 12};
                row.foot = {12, 24};
                rows.push_back(row);
            }
            shell.get<models::MonsterDataModel>().setDataList(rows);
            shell.get<models::MonsterCommentDataModel>().setDataList({{"m1", "こんにちは", 1}});
        });
        core::texture::TextureFactory::getInstance("chara").init([] {}, [] {});
        shell.assets.settle();
    }

    // Puts one of each kind into the cage, in order.
    void caught(const std::vector<std::string>& codes) {
        for (const auto& code : codes) {
            shell.dispatch(scenes::cage::events::CageMonsterEvent(
                scenes::cage::events::CageMonsterEvent::REGISTER, code, 1, false));
        }
    }
    std::vector<std::string> allKinds() const {
        std::vector<std::string> kinds{"m1", "m2", "m3"};
        kinds.insert(kinds.end(), extraKinds.begin(), extraKinds.end());
        return kinds;
    }
    // The next monsters are made from these draws (see the field's tests), not from the seeded stream.
    void drawFrom(std::vector<double> draws) {
        scripted.emplace(std::move(draws));
        shell.mapService<platform::RandomSource>(*scripted);
    }

    // Asks for the scene and runs frames until it is shown, with its cover gone.
    void change(const std::string& name) {
        shell.dispatch(
            core::scene::events::SceneChangeEvent(core::scene::events::SceneChangeEvent::START, name));
        frames(30);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            shell.frames(1);
            shell.assets.settle();
        }
    }
    void record(framework::EventType type,
                std::function<std::string(const framework::Event&)> describe = {}) {
        shell.context->bus().addListener(type, [this, describe](const framework::Event& event) {
            sent.push_back(event.type().str() + (describe ? " " + describe(event) : ""));
        });
    }

    core::scene::views::SceneView& sceneView() const {
        return dynamic_cast<core::scene::views::SceneView&>(*shell.root->getChildAt(0));
    }
    platform::DisplayObject* shownScene() const { return sceneView().container().getChildAt(0); }
    scenes::cage::views::CageView* cage() const {
        return dynamic_cast<scenes::cage::views::CageView*>(shownScene());
    }
    scenes::cage::views::CageFieldView* field() const {
        auto* view = cage();
        return view ? dynamic_cast<scenes::cage::views::CageFieldView*>(view->container()->getChildAt(0))
                    : nullptr;
    }
    scenes::cage::models::CageFieldModel& fieldModel() {
        return shell.get<scenes::cage::models::CageFieldModel>();
    }
    // The sprites of the monster layer, in drawing order.
    std::vector<scenes::cage::views::MonsterSprite*> sprites() const {
        std::vector<scenes::cage::views::MonsterSprite*> list;
        for (const auto& child : field()->monsterContainer()->children()) {
            list.push_back(static_cast<scenes::cage::views::MonsterSprite*>(child.get()));
        }
        return list;
    }
    scenes::cage::views::MonsterSprite* spriteOf(int id) const {
        for (auto* sprite : sprites()) {
            if (sprite->monsterId() == id) return sprite;
        }
        return nullptr;
    }

    template <class T>
    T& inject() {
        return shell.get<T>();
    }

    std::vector<std::string> extraKinds;
    std::optional<platform::ScriptedRandom> scripted;
    ShellWorld shell;
    std::vector<std::string> sent;

  private:
    // A home scene that is ready at once and shows a plain view.
    static core::scene::SceneRow homeRow() {
        return {core::scene::SceneConst::HOME,
                [](const framework::Actor& sender) {
                    sender.dispatch(core::scene::events::SceneChangeEvent(
                        core::scene::events::SceneChangeEvent::COMPLETE, core::scene::SceneConst::HOME));
                },
                [] {
                    auto view = std::make_shared<platform::DisplayObjectContainer>();
                    view->setName(HOME_VIEW);
                    return view;
                }};
    }
};

}  // namespace testing_support
