/*
 * Checks the title scene by itself, from its picture under the logos to its removal. TapWorld
 * records what a tap sends, in order, and the tests compare that list after the logos, after a
 * touch and after the scene change. The logo phase ends when a test calls sendStartTitle(), so the
 * order of showing, sending and tapping decides what is expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/indicator/events/IndicatorEvent.h"
#include "core/advert/events/AdvertAppLovinEvent.h"
#include "core/notification/events/LocalNotificationEvent.h"
#include "core/scene/SceneTable.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "core/sound/events/SoundStopEvent.h"
#include "core/sound/models/SoundModel.h"
#include "core/texture/TextureFactory.h"
#include "game/support/TitleWorld.h"
#include "platform/display/SliceImage.h"
#include "platform/text/TextField.h"
#include "scenes/title/controllers/GameDataRequestCommand.h"
#include "scenes/title/controllers/TitleCommand.h"
#include "scenes/title/events/GameDataRequestEvent.h"
#include "scenes/title/events/TitleEvent.h"
#include "scenes/title/services/GameDataProxy.h"

namespace {

using common::indicator::events::IndicatorEvent;
using core::advert::events::AdvertAppLovinEvent;
using core::notification::events::LocalNotificationEvent;
using core::scene::events::SceneChangeEvent;
using core::sound::events::SoundPlayEvent;
using core::sound::events::SoundStopEvent;
using scenes::title::controllers::GameDataRequestCommand;
using scenes::title::controllers::TitleCommand;
using scenes::title::events::GameDataRequestEvent;
using scenes::title::events::TitleEvent;
using scenes::title::views::TitleView;
using testing_support::TitleWorld;

// A title world that notes the tap's requests.
struct TapWorld : TitleWorld {
    TapWorld() {
        record(IndicatorEvent::START);
        record(SoundStopEvent::BGM, nameOf);
        record(SoundPlayEvent::SE, nameOf);
        record(SoundPlayEvent::BGM, nameOf);
        // Keeps the notification's id beside the event name, which is where the "0" in
        // TAP_SEQUENCE comes from.
        record(LocalNotificationEvent::CONFIRM, [](const framework::Event& event) {
            return std::to_string(static_cast<const LocalNotificationEvent&>(event).id());
        });
        record(GameDataRequestEvent::START);
        record(AdvertAppLovinEvent::PRELOAD_REWARDED_VIDEO);
        // Comes after the recorders, so that nothing sent while the title is being set up is
        // missed. The logos still count as running until the test sends the start notice.
        showTitle();
    }
};

// The order is part of what is tested, since the lists are compared element by element. The
// indicator comes first: its cover has to be up before anything else can react to a further touch.
const std::vector<std::string> TAP_SEQUENCE = {
    "common.indicator.events.IndicatorEvent.start",
    "core.sound.events.SoundStopEvent.bgm bgm007",
    "core.sound.events.SoundPlayEvent.se j01_start1",
    "core.notification.events.LocalNotificationEvent.confirm 0",
    "scenes.title.events.GameDataRequestEvent.start",
    "core.advert.events.AdvertAppLovinEvent.preloadRewardedVideo",
};

TEST(TitleScene, ThePictureAndVersionAreShownUnderTheLogos) {
    TitleWorld w;
    w.shell.app.setVersionLabel("2.4.1");
    int logoRequests = 0;
    // Added before showTitle(), because the request is sent while the title is being shown and a
    // later listener would miss it.
    w.notices.addCompleteListener([&logoRequests] { ++logoRequests; });
    w.showTitle();
    auto* title = w.title();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(logoRequests, 1) << "the start-up screen is asked to play its logos once the title is there";
    EXPECT_EQ(title->background()->width(), 640);
    EXPECT_EQ(title->background()->height(), 960);
    EXPECT_EQ(title->version()->text(), "Ver.2.4.1");
    const auto bounds = title->version()->getBounds(nullptr);
    // The label must end inside the 640 wide picture and begin within its top 40 units, whatever
    // the width of its text.
    EXPECT_LE(bounds.x + bounds.width, 640);
    EXPECT_LT(bounds.y, 40);
    EXPECT_EQ(w.shell.app.drawToBitmap().pixel(240, 360), TitleWorld::TITLE_COLOR);

    // A second world with an empty label: the prefix stays and nothing follows it.
    TitleWorld bare;
    bare.shell.app.setVersionLabel("");
    bare.showTitle();
    EXPECT_EQ(bare.title()->version()->text(), "Ver.");
}

TEST(TitleScene, TouchesDuringTheLogosStartNothing) {
    TapWorld w;
    w.tapTitle();
    // Gives a delayed reaction to the tap 60 frames to show itself before the list is checked.
    w.frames(60);
    EXPECT_TRUE(w.sent.empty());

    w.notices.sendStartTitle();
    // The whole list is compared, so this also shows that the earlier tap was not stored up and
    // replayed when the title started.
    EXPECT_EQ(w.sent, std::vector<std::string>{"core.sound.events.SoundPlayEvent.bgm bgm007"});
    EXPECT_EQ(w.get<core::sound::models::SoundModel>().currentBGM(), "bgm007");
}

TEST(TitleScene, TheFirstTouchBeginningOnThePictureStartsTheLoadOnce) {
    TapWorld w;
    w.notices.sendStartTitle();
    // Drops the title music's event, which would otherwise stand in front of the tap's sequence.
    w.sent.clear();
    // Began alone must be enough. A title that waited for the finger to lift would leave the list
    // empty here.
    w.touch(platform::TouchPhase::Began);
    EXPECT_EQ(w.sent, TAP_SEQUENCE);
    EXPECT_TRUE(w.indicatorUp());
    // The busy indicator's cover takes the rest of this touch and a second one.
    w.touch(platform::TouchPhase::Ended);
    w.tapTitle();
    // Still the same six entries; a second load would have appended to them.
    EXPECT_EQ(w.sent, TAP_SEQUENCE);
}

TEST(TitleScene, TheFirstSceneTakesTheTitlesPlaceAndTheTitleLetsGoOfItsAtlas) {
    TapWorld w;
    // A stand-in first scene that is ready at once and closes the busy indicator, as the prologue does.
    struct FirstScene : platform::DisplayObjectContainer {};
    // Replaces the scene table before the tap, so that the change to "prologue" finds this row.
    // The title keeps its real row, because its own start and removal are under test.
    w.shell.context->injector().mapValue<core::scene::SceneTable>(std::make_shared<core::scene::SceneTable>(
        std::vector<core::scene::SceneRow>{core::scene::sceneRow<TitleEvent, TitleView>("title"),
                                           {"prologue",
                                            [](const framework::Actor& sender) {
                                                // Closing the indicator and reporting the change as
                                                // complete are the new scene's job. Without the
                                                // second event the change would not be finished and
                                                // the title would not have to go.
                                                sender.dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
                                                sender.dispatch(
                                                    SceneChangeEvent(SceneChangeEvent::COMPLETE, "prologue"));
                                            },
                                            [] { return std::make_shared<FirstScene>(); }}}));
    w.record(TitleEvent::FINALIZE);
    w.notices.sendStartTitle();
    w.tapTitle();
    // Cleared after the tap, so the list below covers the load and the scene change. The
    // indicator's completion doesn't appear in it, as TapWorld records just its start.
    w.sent.clear();
    w.frames(60);

    EXPECT_EQ(w.title(), nullptr);
    EXPECT_NE(w.shown<FirstScene>(), nullptr);
    EXPECT_FALSE(w.indicatorUp());
    EXPECT_EQ(w.sent, std::vector<std::string>{"scenes.title.events.TitleEvent.finalize"});
    // Factories are shared by id across the process, so this asks the same object that the title
    // loaded its atlas through.
    EXPECT_FALSE(core::texture::TextureFactory::getInstance("title").isLoaded());
    auto& context = *w.shell.context;
    // The title's commands and view mapping must go with it, while the data service stays mapped
    // for the scenes that follow.
    EXPECT_FALSE(context.commandMap().hasEventCommand<GameDataRequestCommand>(GameDataRequestEvent::START));
    EXPECT_FALSE(context.commandMap().hasEventCommand<TitleCommand>(TitleEvent::FINALIZE));
    EXPECT_FALSE(context.mediatorMap().hasMapping<TitleView>());
    EXPECT_TRUE(context.injector().hasMapping<scenes::title::services::GameDataProxy>());
}

}  // namespace
