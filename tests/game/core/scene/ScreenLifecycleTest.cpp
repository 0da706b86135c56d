#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/scene/events/SceneChangeEvent.h"
#include "core/texture/TextureFactory.h"
#include "framework/Mediator.h"
#include "game/support/PlayedGame.h"
#include "platform/display/DisplayObject.h"
#include "platform/time/Juggler.h"
#include "platform/time/TimerScheduler.h"
#include "popup/book/events/BookEvent.h"
#include "popup/book/events/BookMenuEvent.h"
#include "popup/book/events/BookMonsterEvent.h"
#include "popup/book/models/BookMenu.h"
#include "popup/book/models/BookModel.h"
#include "popup/config/events/ConfigEvent.h"
#include "popup/gate/events/GateEvent.h"

namespace {

using testing_support::PlayedGame;

// What the game keeps alive: display objects, mediators, bus listeners, tweens, timers and atlases.
struct Alive {
    std::size_t objects, mediators, listeners, tweens, timers;
    std::vector<std::string> atlases;
    bool operator==(const Alive&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Alive& a) {
    out << a.objects << " objects, " << a.mediators << " mediators, " << a.listeners << " listeners, "
        << a.tweens << " tweens, " << a.timers << " timers, atlases";
    for (const auto& id : a.atlases) out << " " << id;
    return out;
}
Alive alive(const PlayedGame& game) {
    return {platform::DisplayObject::liveCount(),
            framework::Mediator::liveCount(),
            game.context().bus().listenerCount(),
            game.get<platform::Juggler>().size(),
            game.get<platform::TimerScheduler>().activeCount(),
            core::texture::TextureFactory::loadedIds()};
}

void show(PlayedGame& game, const std::string& scene) {
    game.dispatch(core::scene::events::SceneChangeEvent(core::scene::events::SceneChangeEvent::START, scene));
    ASSERT_TRUE(game.framesUntil([&] { return game.scene() == scene; }, 600)) << scene;
    game.frames(30);
}

// The book with each of its tabs and a monster page, the config window, the gate and a visit of the
// cage, as a day of play goes through them again and again.
void visitEveryScreenOfHome(PlayedGame& game) {
    using namespace popup::book::events;
    using popup::book::models::BookMenu;
    game.dispatch(BookEvent(BookEvent::OPEN));
    game.frames(5);
    for (const BookMenu* tab : {&BookMenu::STORY, &BookMenu::ACHIEVEMENT, &BookMenu::MONSTER}) {
        game.dispatch(BookMenuEvent(BookMenuEvent::CHANGE, *tab));
        game.frames(2);
    }
    const auto* monster = game.get<popup::book::models::BookModel>().getCapturableMonsterList().front();
    game.dispatch(BookMonsterEvent(BookMonsterEvent::READY, *monster));
    game.frames(5);
    game.dispatch(BookEvent(BookEvent::CLOSE));
    game.frames(2);
    using popup::config::events::ConfigEvent;
    game.dispatch(ConfigEvent(ConfigEvent::OPEN));
    game.frames(5);
    game.dispatch(ConfigEvent(ConfigEvent::CLOSE));
    game.frames(2);
    using popup::gate::events::GateEvent;
    game.dispatch(GateEvent(GateEvent::OPEN));
    game.frames(5);
    game.dispatch(GateEvent(GateEvent::CLOSE));
    game.frames(2);
    show(game, "cage");
    show(game, "home");
}

// Every window and scene that has gone leaves nothing of itself: after the first round the game holds
// exactly as much as before each further one, atlases included.
TEST(ScreenLifecycle, ScreensOfHomeVisitedAgainAndAgainLeaveNothingAlive) {
    if (!PlayedGame::assetsBuilt()) GTEST_SKIP() << "the assets are not built";
    PlayedGame game;
    game.playToFirstScene();
    show(game, "home");
    const auto homeAtlases = core::texture::TextureFactory::loadedIds();
    visitEveryScreenOfHome(game);
    const Alive first = alive(game);
    EXPECT_EQ(first.atlases, homeAtlases) << "the windows and the cage let go of theirs";
    for (int round = 0; round < 3; ++round) {
        visitEveryScreenOfHome(game);
        EXPECT_EQ(alive(game), first) << "after round " << round + 2;
    }
}

}  // namespace
