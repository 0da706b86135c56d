/*
 * Drives the title scene against a real HTTP server on the loopback interface and compares the
 * recorded events with an expected list. DesktopWorld maps the real loader, records the events,
 * shows the title and ends the logo phase, so that a tap starts a fetch. The test points the
 * settings at one bad server after another, taps, waits in real time and closes the dialogue, all
 * in one world. It then taps once more with a good server, which shows that the failures left
 * nothing behind.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Const.h"
#include "DeviceUtil.h"
#include "Settings.h"
#include "common/dialogue/event/DialogueEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "core/sound/events/SoundStopEvent.h"
#include "game/support/TestPaths.h"
#include "game/support/TitleWorld.h"
#include "models/MonsterDataModel.h"
#include "models/UserModel.h"
#include "platform/loader/LoopbackHttpServer.h"
#include "platform/loader/SystemLoader.h"
#include "platform/text/TextField.h"
#include "scenes/title/services/RemoteGameDataProxy.h"

namespace {

using common::dialogue::event::DialogueEvent;
using common::indicator::events::IndicatorEvent;
using core::scene::events::SceneChangeEvent;
using core::sound::events::SoundPlayEvent;
using core::sound::events::SoundStopEvent;
using testing_support::TitleWorld;

// The casts are unchecked, so this may be given to record() for DialogueEvent::OPEN alone, and the
// dialogue's body must hold nothing but text fields. The sizes go through std::to_string, which
// prints a floating-point 560 as 560.000000; the expected text below relies on that.
std::string describeDialogue(const framework::Event& event) {
    const auto& open = static_cast<const DialogueEvent&>(event);
    std::string text = open.title() + " |";
    for (const auto& child : open.body()->children()) {
        text += " " + static_cast<const platform::TextField&>(*child).text();
    }
    text += " |";
    for (const auto& button : open.buttonList()) text += " " + button.name();
    return text + " | " + std::to_string(open.w()) + "x" + std::to_string(open.h());
}

// The title on a desktop system, fetching the master data over HTTP with the real loader.
struct DesktopWorld : TitleWorld {
    DesktopWorld() {
        DeviceUtil::setDeviceStrings("Windows 10", "Microsoft");
        // Mapped before showTitle(), so that the title finds the real loader when it is set up.
        // The mapping doesn't own the loader; this world does.
        shell.mapService<platform::Loader>(loader);
        record(DialogueEvent::OPEN, describeDialogue);
        record(DialogueEvent::CLOSE);
        record(SoundPlayEvent::SE, nameOf);
        record(SoundStopEvent::BGM, nameOf);
        record(IndicatorEvent::COMPLETE);
        record(SceneChangeEvent::START, nameOf);
        showTitle();
        // Plays the part of the logos ending. Until this notice arrives a tap on the title starts
        // nothing.
        notices.sendStartTitle();
    }
    ~DesktopWorld() {
        // Device strings and settings belong to the process, not to this world, so they are put
        // back for whatever runs next.
        DeviceUtil::setDeviceStrings("Linux", "Linux");
        Settings().apply();
    }
    static void useServer(const std::string& server) {
        // Starts from default settings, so a call replaces whatever an earlier one applied and
        // doesn't add to it.
        Settings settings;
        settings.server = server;
        settings.apply();
    }
    // Frames until `done` holds, giving the server real time to answer.
    void waitFor(const std::function<bool()>& done) {
        // The deadline is in wall-clock time because the answer comes from a real server, however
        // many frames go by. Running out of time raises no failure here; the expectations after
        // the call notice it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    platform::SystemLoader loader{testing_support::testAssetDir(), shell.app.mainThreadQueue()};
};

TEST(RemoteGameData, EveryFailedFetchShowsTheDialogueAndTheNextTapAsksAgain) {
    const std::string document = models::test::masterDataFixture().dump();
    // The keys are the server part that a round puts in the settings plus API_PATH. "/slow" holds
    // the good document, so that round can fail through its delay alone.
    LoopbackHttpServer server(
        {{"/served" + Const::API_PATH, {200, document, 0}},
         {"/slow" + Const::API_PATH, {200, document, 1500}},
         {"/invalid" + Const::API_PATH, {200, R"({"setting": {}, "monster": 5})", 0}},
         {"/garbage" + Const::API_PATH, {200, "<html>maintenance</html>", 0}},
         {"/overflow" + Const::API_PATH, {200, models::test::masterDataWithANumberTooLargeForADouble(), 0}}});
    DesktopWorld w;
    // The service is mapped under its base type, while the timeout belongs to the remote one. The
    // cast holds as long as this world maps a RemoteGameDataProxy.
    auto& proxy = static_cast<scenes::title::services::RemoteGameDataProxy&>(
        w.get<scenes::title::services::GameDataProxy>());
    // Has to stay well below the 1500 of "/slow" and yet leave the immediate answers time to
    // arrive.
    proxy.setTimeoutMs(300);

    // The first two lines come from the tap itself, the other three from the failed fetch. The
    // indicator's start is missing because DesktopWorld doesn't record it.
    const std::vector<std::string> failure = {
        "core.sound.events.SoundStopEvent.bgm bgm007",
        "core.sound.events.SoundPlayEvent.se j01_start1",
        "common.dialogue.event.DialogueEvent.open 通信エラーが発生しました | "
        "安定した通信環境下にて再度お試しください。 "
        "| btn_ok | 560.000000x280.000000",
        "core.sound.events.SoundPlayEvent.se se03_action",
        "common.indicator.events.IndicatorEvent.complete",
    };
    const std::vector<std::pair<const char*, std::string>> failures = {
        {"a 404", server.url("/missing")},
        {"no answer in time", server.url("/slow")},
        {"a document that fails validation", server.url("/invalid")},
        {"an answer that is no JSON", server.url("/garbage")},
        {"a number too large for a double", server.url("/overflow")},
        {"a server that is not http or https", "file:///etc"},
    };
    // The rounds share one world, so from the second on each also proves that the title could be
    // tapped again after the failure before it.
    for (const auto& [name, url] : failures) {
        DesktopWorld::useServer(url);
        w.sent.clear();
        w.tapTitle();
        // Waits for both conditions because the indicator's completion is the last event expected;
        // stopping at the dialogue could compare a list that is still short.
        w.waitFor([&w] { return w.dialogue() != nullptr && !w.indicatorUp(); });
        EXPECT_EQ(w.sent, failure) << name;
        // A failed fetch must leave the models untouched and write nothing to the "user" store,
        // even when the document was partly readable.
        EXPECT_TRUE(w.get<models::MonsterDataModel>().list().empty()) << name;
        EXPECT_FALSE(w.get<models::UserModel>().isSaveDataLoaded()) << name;
        EXPECT_EQ(w.memoryStore("user").flushCount(), 0) << name;

        w.sent.clear();
        w.pressOk();
        EXPECT_EQ(w.sent, (std::vector<std::string>{"core.sound.events.SoundPlayEvent.se se03_action",
                                                    "common.dialogue.event.DialogueEvent.close"}))
            << name;
        // The close event is expected right after the press, but the dialogue itself gets 30
        // frames to disappear.
        w.frames(30);
        EXPECT_EQ(w.dialogue(), nullptr) << name;
    }

    DesktopWorld::useServer(server.url("/served"));
    w.sent.clear();
    w.tapTitle();
    w.waitFor([&w] { return w.get<models::UserModel>().isSaveDataLoaded(); });
    w.frames(5);
    // The count is that of one load. Rows kept from any of the six failed rounds would raise it
    // above 7.
    EXPECT_EQ(w.get<models::MonsterDataModel>().list().size(), 7u) << "no table is filled twice";
    EXPECT_EQ(w.sent.back(), "core.scene.events.SceneChangeEvent.start prologue");
    EXPECT_EQ(w.dialogue(), nullptr);
}

}  // namespace
