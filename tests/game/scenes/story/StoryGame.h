/*
 * Plays the real game up to and through one story episode and keeps the notes that story tests
 * compare. The constructor plays on to the first scene and then hooks listeners to the event bus;
 * after that `sent` gathers event lines, while `sounds` and `ticksOf` date events by the shared
 * `ticks` counter. A test fills the experience bar if it wants a first clear, calls enter(), moves
 * on with frames or tapThrough(), and asks noted() and tickOf() what has happened.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Main.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "events/ExpEvent.h"
#include "events/GameDataEvent.h"
#include "events/GameLoopEvent.h"
#include "game/support/PlayedGame.h"
#include "models/UserModel.h"
#include "popup/book/events/BookRegisterEvent.h"
#include "scenes/cage/events/CageMonsterEvent.h"
#include "scenes/home/events/HomeEvent.h"
#include "scenes/story/events/StoryClosingEvent.h"
#include "scenes/story/events/StoryOpeningEvent.h"
#include "scenes/story/events/StoryResultEvent.h"
#include "scenes/story/events/StorySelectEvent.h"
#include "scenes/story/models/StoryModel.h"
#include "scenes/story/views/SkipButtonView.h"

namespace testing_support {

// Gives the payload that follows the event type in a noted line, so a change to home reads
// "core.scene.events.SceneChangeEvent.start home". An event of another class gives an empty
// string.
inline std::string storyEventName(const framework::Event& event) {
    if (const auto* scene = dynamic_cast<const core::scene::events::SceneChangeEvent*>(&event))
        return scene->name();
    if (const auto* script = dynamic_cast<const common::tutorial::events::TutorialEvent*>(&event))
        return script->id();
    if (const auto* book = dynamic_cast<const popup::book::events::BookRegisterEvent*>(&event))
        return book->id();
    if (const auto* cage = dynamic_cast<const scenes::cage::events::CageMonsterEvent*>(&event))
        return cage->id();
    return "";
}

// The played game, past the title, about to enter a story: it notes the episode's steps.
struct StoryGame : PlayedGame {
    explicit StoryGame(std::vector<std::string> arguments = {}) : PlayedGame(std::move(arguments)) {
        framesUntil([] { return Main::instance() && Main::instance()->view(); }, 600);
        // Registered before playToFirstScene(), which puts the count ahead of listeners that come
        // with the scenes. Placed after it, a step sent during a tick could be dated one tick too
        // early.
        context().bus().addListener(events::GameLoopEvent::UPDATE,
                                    [this](const framework::Event&) { ++ticks; });
        playToFirstScene();
        // These two steps bound the fight, so the difference of their ticks is its length.
        for (const auto type : {scenes::story::events::StoryOpeningEvent::COMPLETE,
                                scenes::story::events::StoryClosingEvent::START}) {
            context().bus().addListener(
                type, [this](const framework::Event& e) { ticksOf[e.type().str()] = ticks; });
        }
        // Recorded without a describer: the line is the bare event type, which is what the
        // constants at the end of the header match.
        for (const auto type : {scenes::story::events::StoryOpeningEvent::START,
                                scenes::story::events::StoryOpeningEvent::COMPLETE,
                                scenes::story::events::StoryClosingEvent::START,
                                scenes::story::events::StoryClosingEvent::COMPLETE,
                                scenes::story::events::StoryResultEvent::SHOW,
                                scenes::home::events::HomeEvent::RESET_ENEMY, events::GameDataEvent::SAVE}) {
            record(type);
        }
        for (const auto type :
             {core::scene::events::SceneChangeEvent::START, common::tutorial::events::TutorialEvent::READY,
              popup::book::events::BookRegisterEvent::ENEMY,
              scenes::cage::events::CageMonsterEvent::REGISTER}) {
            record(type, storyEventName);
        }
        context().bus().addListener(
            core::sound::events::SoundPlayEvent::SE, [this](const framework::Event& e) {
                sounds.emplace_back(static_cast<const core::sound::events::SoundPlayEvent&>(e).name(), ticks);
            });
    }

    // Effects asked for, with the tick they were asked for in.
    std::vector<std::pair<std::string, int>> sounds;
    // The tick in which each step of the episode was last sent.
    std::map<std::string, int> ticksOf;
    // Gives -1 for a step not sent yet, so a difference of two ticks means something only once
    // both steps were noted.
    int tickOf(const std::string& type) const { return ticksOf.count(type) ? ticksOf.at(type) : -1; }
    // Game ticks since the game started, counted before anything else hears the tick.
    int ticks = 0;

    // Sends exactly what is missing: with a maximum of 100 and 30 held it adds 70. The level
    // itself stays until a first clear or addLevel() raises it.
    void fillExpBar() {
        const auto& exp = get<models::UserModel>().exp();
        dispatch(events::ExpEvent(events::ExpEvent::ADD, exp.max() - exp.current()));
    }
    // Clears `sent` first, so noted() answers for this visit alone; `sounds` and `ticksOf` run on
    // from before.
    void enter(const std::string& story) {
        sent.clear();
        dispatch(
            scenes::story::events::StorySelectEvent(scenes::story::events::StorySelectEvent::SELECT, story));
        dispatch(
            core::scene::events::SceneChangeEvent(core::scene::events::SceneChangeEvent::START, "story", 2));
        // A failed ASSERT leaves this function only; the calling test goes on.
        ASSERT_TRUE(framesUntil([this] { return scene() == "story"; }, 600));
    }
    bool noted(const std::string& line) const {
        return std::find(sent.begin(), sent.end(), line) != sent.end();
    }
    // Taps through the script overlay, a tap every six frames, until `done` holds (checked every frame).
    bool tapThrough(const std::function<bool()>& done, int frameLimit = 1200) {
        // Taps fall on frames 0, 6, 12 and so on, at most 200 within the default limit.
        for (int i = 0; i < frameLimit && !done(); ++i) {
            if (i % 6 == 0) tap({320, 760});
            frames(1);
        }
        // Asked once more, since the last frame allowed may be the one that fulfils it.
        return done();
    }
    // Call it while the story's view is up, after enter() and before the change to the next scene,
    // for it dereferences the model's pointer.
    scenes::story::views::SkipButtonView& skipButton() {
        return *get<scenes::story::models::StoryModel>().skipButton();
    }
};

inline const std::string OPENING_START = "scenes.story.events.StoryOpeningEvent.start";
inline const std::string OPENING_COMPLETE = "scenes.story.events.StoryOpeningEvent.complete";
inline const std::string CLOSING_START = "scenes.story.events.StoryClosingEvent.start";
inline const std::string CLOSING_COMPLETE = "scenes.story.events.StoryClosingEvent.complete";

}  // namespace testing_support
