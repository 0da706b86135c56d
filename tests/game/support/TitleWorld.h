#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "StartupNotices.h"
#include "common/dialogue/view/DialogueView.h"
#include "common/indicator/views/IndicatorView.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "core/sound/events/SoundStopEvent.h"
#include "game/models/MasterDataFixture.h"
#include "game/support/ShellWorld.h"
#include "platform/notification/StandInPushNotifications.h"
#include "platform/store/MemoryLocalStore.h"
#include "scenes/title/views/TitleView.h"

namespace testing_support {

// The game's context from its start to the title screen, over the shell's stand-in assets plus the
// atlas "title" (its picture in one colour) and the fixture master data as the embedded document.
// The start-up screen is played by the test through `notices`. Events of the recorded types are
// noted in order as their type text, with what `describe` says of them.
class TitleWorld {
  public:
    static constexpr std::uint32_t TITLE_COLOR = 0xFF6040A0;

    explicit TitleWorld(platform::LocalStoreProvider stores = platform::LocalStoreProvider::inMemory()) {
        shell.withScenes = true;
        shell.stores = std::move(stores);
        push.emplace(shell.stores.store("notification_schedule"));
        shell.assets.addAtlas("title", {{"back", 0, 0, 64, 96}}, 64, 96, TITLE_COLOR);
        shell.assets.loader.set("data/master.json", models::test::masterDataFixture().dump());
        shell.mapService<platform::Loader>(shell.assets.loader);
        shell.mapService<StartupNotices>(notices);
        shell.mapService<platform::PushNotifications>(*push);
    }
    ~TitleWorld() { core::texture::TextureFactory::getInstance("title").dispose(); }

    template <class T>
    T& get() {
        return shell.get<T>();
    }
    void dispatch(const framework::Event& event) { shell.dispatch(event); }

    // The name a sound or scene request carries.
    static std::string nameOf(const framework::Event& event) {
        if (const auto* play = dynamic_cast<const core::sound::events::SoundPlayEvent*>(&event))
            return play->name();
        if (const auto* stop = dynamic_cast<const core::sound::events::SoundStopEvent*>(&event))
            return stop->name();
        return static_cast<const core::scene::events::SceneChangeEvent&>(event).name();
    }

    void record(framework::EventType type,
                std::function<std::string(const framework::Event&)> describe = {}) {
        shell.context->bus().addListener(type, [this, describe](const framework::Event& event) {
            sent.push_back(event.type().str() + (describe ? " " + describe(event) : ""));
        });
    }

    // Starts the game and runs it until the title screen is shown under the start-up screen.
    void showTitle() {
        shell.start();
        for (int i = 0; i < 60 && !title(); ++i) frames(1);
        frames(10);
    }
    // Frames of 1/60 s, the stand-in files answering as they go.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            shell.frames(1);
            shell.assets.settle();
        }
    }
    void touch(platform::TouchPhase phase) { shell.touch(phase, {320, 600}); }
    void tapTitle() {
        touch(platform::TouchPhase::Began);
        touch(platform::TouchPhase::Ended);
    }

    template <class View>
    View* shown() const {
        View* found = nullptr;
        visit(*shell.root, [&found](platform::DisplayObject& object) {
            if (!found) found = dynamic_cast<View*>(&object);
        });
        return found;
    }
    scenes::title::views::TitleView* title() const { return shown<scenes::title::views::TitleView>(); }
    common::dialogue::view::DialogueView* dialogue() const {
        return shown<common::dialogue::view::DialogueView>();
    }
    bool indicatorUp() const { return shown<common::indicator::views::IndicatorView>() != nullptr; }
    // Touches the dialogue's only button.
    void pressOk() {
        const auto& buttons = dialogue()->buttonContainer();
        const auto centre = ShellWorld::centreOf(*buttons.getChildAt(0));
        shell.tap(centre);
        frames(1);
    }
    platform::MemoryLocalStore& memoryStore(const std::string& name) {
        return static_cast<platform::MemoryLocalStore&>(shell.stores.store(name));
    }

    // Made before the context and gone after it, as the start-up screen's notices and the device are.
    StartupNotices notices;
    std::optional<platform::StandInPushNotifications> push;
    ShellWorld shell;
    std::vector<std::string> sent;

    // Calls `see` on the object and on everything below it, parents first.
    static void visit(platform::DisplayObject& object,
                      const std::function<void(platform::DisplayObject&)>& see) {
        see(object);
        if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(&object)) {
            for (const auto& child : container->children()) visit(*child, see);
        }
    }
};

}  // namespace testing_support
