#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/achievement/views/AchievementRewardView.h"
#include "common/alert/view/AlertView.h"
#include "common/dialogue/view/DialogueView.h"
#include "common/header/views/HeaderView.h"
#include "common/tutorial/models/TutorialModel.h"
#include "common/tutorial/views/TutorialView.h"
#include "game/support/PlayedGame.h"
#include "models/UserModel.h"
#include "models/data/AchievementData.h"
#include "models/data/StoryData.h"
#include "platform/display/Stage.h"
#include "popup/book/views/AchievementListItemView.h"
#include "popup/book/views/BookView.h"
#include "popup/book/views/MenuView.h"
#include "popup/book/views/StoryListItemView.h"
#include "popup/config/views/ConfigView.h"
#include "popup/gate/views/GateItemView.h"
#include "popup/gate/views/GateView.h"
#include "scenes/adventure/views/ResultView.h"
#include "scenes/cage/views/CageView.h"
#include "scenes/home/views/CageView.h"
#include "scenes/home/views/EnemyWaitingView.h"
#include "scenes/home/views/FeverButtonView.h"
#include "scenes/home/views/MenuView.h"
#include "scenes/story/views/StoryResultView.h"

namespace testing_support {

// A player of the real game: looks at what the screen shows and does what a player would, one move at
// a time, touching only what is drawn. At home it swipes across the monsters, uses fever items and the
// video on offer, and goes to the gate whenever it opens, to the cage, the book (a claim and a story
// replay) and the config window once each.
class Player {
  public:
    explicit Player(PlayedGame& game) : _game(game) {}

    // Whether a player can see the object: it and every parent are visible and not transparent, and it
    // hangs from the stage.
    static bool shown(const platform::DisplayObject& object) {
        for (const platform::DisplayObject* o = &object; o; o = o->parent()) {
            if (!o->visible() || o->alpha() <= 0.01f) return false;
            if (!o->parent() && !dynamic_cast<const platform::Stage*>(o)) return false;
        }
        return true;
    }
    // Whether a tap on the middle of the object reaches it (nothing above it, not scrolled out of view).
    bool canTap(const platform::DisplayObject& object) const {
        if (!shown(object)) return false;
        const platform::DisplayObject* hit = _game.application->stage().hitTest(middleOf(object));
        for (; hit; hit = hit->parent()) {
            if (hit == &object) return true;
        }
        return false;
    }
    template <class T>
    std::vector<T*> allOnScreen() const {
        std::vector<T*> found = _game.find<T>();
        std::erase_if(found, [](T* view) { return !shown(*view); });
        return found;
    }
    // The topmost shown view of that class.
    template <class T>
    T* onScreen() const {
        const auto found = allOnScreen<T>();
        return found.empty() ? nullptr : found.back();
    }

    // One move; returns what was done.
    std::string move() {
        if (auto* alert = onScreen<common::alert::view::AlertView>()) return tap(alert->button(), "alert");
        if (auto* dialogue = onScreen<common::dialogue::view::DialogueView>()) {
            auto& buttons = dialogue->buttonContainer();
            if (buttons.numChildren() > 0)
                return tap(*buttons.getChildAt(buttons.numChildren() - 1), "dialogue");
        }
        if (auto* script = onScreen<common::tutorial::views::TutorialView>()) {
            if (canTap(*script)) return tap(*script, "script");
        }
        if (onScreen<common::achievement::views::AchievementRewardView>()) return wait();
        if (auto* result = onScreen<scenes::story::views::StoryResultView>())
            return tap(*result->nextButton(), "story result");
        if (auto* result = onScreen<scenes::adventure::views::ResultView>())
            return tap(result->button(), "expedition result");
        if (auto* book = onScreen<popup::book::views::BookView>()) return playBook(*book);
        if (auto* config = onScreen<popup::config::views::ConfigView>()) {
            done["config"] = true;
            return tap(config->closeButton(), "config closed");
        }
        if (auto* gate = onScreen<popup::gate::views::GateView>()) return playGate(*gate);
        if (auto* cage = onScreen<scenes::cage::views::CageView>()) {
            if (done["cage"] && gameSeen()) done["last cage"] = true;
            done["cage"] = true;
            return tap(*cage->backButton(), "cage left");
        }
        if (_game.scene() == "home" && _game.requestedScene() == "home") return playHome();
        return wait();
    }

    // A name for what the screen shows: the scene and the topmost window or overlay on it.
    std::string screenName() const {
        std::string name = _game.scene();
        if (onScreen<common::alert::view::AlertView>()) return name + "-alert";
        if (onScreen<common::dialogue::view::DialogueView>()) return name + "-dialogue";
        if (onScreen<common::tutorial::views::TutorialView>()) return name + "-script";
        if (onScreen<common::achievement::views::AchievementRewardView>()) return name + "-reward";
        if (onScreen<scenes::story::views::StoryResultView>()) return name + "-result";
        if (onScreen<scenes::adventure::views::ResultView>()) return name + "-result";
        if (onScreen<popup::book::views::BookView>()) {
            if (!allOnScreen<popup::book::views::AchievementListItemView>().empty())
                return name + "-book-achievements";
            if (!allOnScreen<popup::book::views::StoryListItemView>().empty()) return name + "-book-stories";
            return name + "-book";
        }
        if (onScreen<popup::config::views::ConfigView>()) return name + "-config";
        if (onScreen<popup::gate::views::GateView>()) return name + "-gate";
        return name;
    }

    // The side trips taken so far.
    std::map<std::string, bool> done;

  private:
    static platform::Point middleOf(const platform::DisplayObject& object) {
        const platform::Rect bounds = object.getBounds(nullptr);
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    std::string tap(const platform::DisplayObject& object, const std::string& what) {
        _game.tap(middleOf(object));
        _game.frames(8);
        return what;
    }
    std::string wait() {
        _game.frames(10);
        return "wait";
    }
    // Swipes once across a band of the home field, a different band each time.
    void swipeField() {
        static const float rows[] = {330, 410, 480, 560, 640};
        const float y = rows[_swipes++ % 5];
        _game.application->injectTouch(platform::TouchPhase::Began, {10, y});
        for (int k = 1; k <= 14; ++k) {
            _game.application->injectTouch(platform::TouchPhase::Moved, {10 + 22.0f * k, y});
            _game.frames(1);
        }
        _game.application->injectTouch(platform::TouchPhase::Ended, {330, y});
    }
    bool gameSeen() const {
        return _game.get<common::tutorial::models::TutorialModel>().checkComplete("epilogue_001");
    }
    // Whether a trip not yet made may be tried now: a tap that was not taken is tried again later.
    bool mayTry(const std::string& trip) { return !done[trip] && isDue(trip, 600); }
    bool isDue(const std::string& trip, std::int64_t everyFrames) {
        auto& last = _lastTry[trip];
        if (last != 0 && _game.framesStepped - last < everyFrames) return false;
        last = _game.framesStepped;
        return true;
    }

    std::string playHome() {
        auto* menu = onScreen<scenes::home::views::MenuView>();
        // The gate whenever it may open (its cool-down lets a try through now and then).
        if (menu && canTap(*menu->adventureButton()) && isDue("gate", 1800))
            return tap(*menu->adventureButton(), "gate");
        auto* fever = onScreen<scenes::home::views::FeverButtonView>();
        auto* waiting = onScreen<scenes::home::views::EnemyWaitingView>();
        const bool fieldWaits = waiting && shown(*waiting->mark());
        const bool inStock = _game.get<models::UserModel>().meat() > 0;  // the number on the button
        if (fever && canTap(*fever->button()) && (shown(*fever->arrow().image()) || fieldWaits || inStock))
            return tap(*fever->button(), "fever");
        if (menu && canTap(*menu->bookButton()) && mayTry("book")) return tap(*menu->bookButton(), "book");
        auto* cage = onScreen<scenes::home::views::CageView>();
        // The cage once early on and once more when the game has been seen to its end, every boss in it.
        const bool cageDue =
            mayTry("cage") || (gameSeen() && !done.count("last cage") && isDue("last cage", 600));
        if (cage && canTap(*cage->image()) && cageDue) return tap(*cage->image(), "cage");
        auto* header = onScreen<common::header::views::HeaderView>();
        if (header && canTap(header->configButton()) && mayTry("config"))
            return tap(header->configButton(), "config");
        swipeField();
        _game.frames(12);
        return "swipe";
    }

    // The deepest area open to the player, or out again when none is.
    std::string playGate(popup::gate::views::GateView& gate) {
        for (auto it = gate.rows().rbegin(); it != gate.rows().rend(); ++it) {
            if (canTap((*it)->back())) return tap((*it)->back(), "expedition " + (*it)->data().id);
        }
        return tap(gate.closeButton(), "gate closed");
    }

    // A claim if one is waiting, a replay of the first story once, then out.
    std::string playBook(popup::book::views::BookView& book) {
        using namespace popup::book::views;
        auto& tabs = *book.menu();
        if (!_bookStep && canTap(*tabs.achievementTabButton())) {
            ++_bookStep;
            return tap(*tabs.achievementTabButton(), "achievements");
        }
        for (auto* row : allOnScreen<AchievementListItemView>()) {
            if (row->touchable() && canTap(*row->back())) return tap(*row->back(), "claim " + row->data().id);
        }
        if (!done["replay"]) {
            if (allOnScreen<StoryListItemView>().empty() && canTap(*tabs.storyTabButton()))
                return tap(*tabs.storyTabButton(), "stories");
            for (auto* row : allOnScreen<StoryListItemView>()) {
                if (row->data().level >= 1 && canTap(*row->back())) {
                    done["replay"] = true;
                    done["book"] = true;
                    _bookStep = 0;
                    return tap(*row->back(), "replay " + row->data().id);
                }
            }
        }
        done["book"] = done["replay"];  // no replay while the bar is full: the book again later
        _bookStep = 0;
        return tap(*book.closeButton(), "book closed");
    }

    PlayedGame& _game;
    int _swipes = 0;
    int _bookStep = 0;
    std::map<std::string, std::int64_t> _lastTry;
};

}  // namespace testing_support
