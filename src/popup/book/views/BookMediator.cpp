/*
 * Connects the book window to its models and to the context's events. On registration it sets up
 * the listeners for claims, monster pages and tab changes, then shows the tab that the model
 * holds. Later tab changes arrive as UPDATE events and take the same path through showTab, which
 * swaps the title, the counter and the list. The monster and achievement lists are added without
 * data, as their own mediators fill them.
 */
#include "popup/book/views/BookMediator.h"

#include "common/achievement/events/AchievementRewardEvent.h"
#include "common/achievement/models/AchievementModel.h"
#include "common/achievement/views/AchievementRewardView.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "models/data/AchievementData.h"
#include "platform/display/TouchEvent.h"
#include "popup/book/events/BookEvent.h"
#include "popup/book/events/BookMenuEvent.h"
#include "popup/book/events/BookMonsterEvent.h"
#include "popup/book/models/BookMenu.h"
#include "popup/book/models/BookModel.h"
#include "popup/book/views/AchievementListView.h"
#include "popup/book/views/MonsterListView.h"
#include "popup/book/views/MonsterView.h"
#include "popup/book/views/StoryListView.h"

namespace popup::book::views {

using common::achievement::events::AchievementRewardEvent;
using models::BookMenu;

void BookMediator::onRegister() {
    addContextListener<AchievementRewardEvent>(
        AchievementRewardEvent::NOTIFY, [this](const AchievementRewardEvent& e) {
            // The event carries just an id, so the reward's type and value are looked up in the
            // model; an id with no record shows no pop-up.
            const auto* row =
                inject<common::achievement::models::AchievementModel>().getAchievementById(e.id());
            if (!row) return;
            view().addChild(std::make_shared<common::achievement::views::AchievementRewardView>(
                row->rewardType, row->rewardValue));
        });
    addContextListener<events::BookMonsterEvent>(events::BookMonsterEvent::OPEN,
                                                 [this](const events::BookMonsterEvent& e) {
                                                     auto page = std::make_shared<MonsterView>(e.data());
                                                     // The page is laid out around its own origin and its
                                                     // backdrop starts at (-320, -480), so this position
                                                     // brings the backdrop's corner to the window's (0,
                                                     // 0).
                                                     page->setPosition(320, 480);
                                                     view().addChild(page);
                                                 });
    addContextListener<events::BookMenuEvent>(events::BookMenuEvent::UPDATE,
                                              [this](const events::BookMenuEvent& e) { showTab(e.menu()); });
    view().closeButton()->addTouchListener([this](platform::TouchEvent& touch) {
        // The earlier phases of a touch are passed over, so that a press closes the book once, on
        // release.
        if (touch.phase() != platform::TouchPhase::Ended) return;
        using core::sound::events::SoundPlayEvent;
        dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se02_cancel"));
        dispatch(events::BookEvent(events::BookEvent::CLOSE));
    });
    // The opening tab is read from the model rather than awaited as an UPDATE event, so the window
    // has a list from the start.
    showTab(inject<models::BookModel>().menu());
}

void BookMediator::showTab(const BookMenu& menu) {
    auto& book = inject<models::BookModel>();
    view().changeMode(menu.type());
    // The old list goes before the new one is added; otherwise the lists of successive tabs would
    // pile up in the container.
    view().container().removeChildren();
    // Tabs are told apart by address, not by value. The argument must therefore refer to one of
    // the shared BookMenu objects: a copy of MONSTER would match neither test and show the
    // achievements.
    if (&menu == &BookMenu::MONSTER) {
        view().updateCount(book.getEnemyUnlockNum(), static_cast<int>(book.enemyList().size()));
        view().container().addChild(std::make_shared<MonsterListView>());
    } else if (&menu == &BookMenu::STORY) {
        view().updateCount(book.getStoryUnlockNum(), static_cast<int>(book.storyList().size()));
        view().container().addChild(std::make_shared<StoryListView>());
    } else {
        auto& achievements = inject<common::achievement::models::AchievementModel>();
        view().updateCount(achievements.getAchievementUnlockNum(),
                           static_cast<int>(achievements.achievementList().size()));
        view().container().addChild(std::make_shared<AchievementListView>());
    }
}

void BookMediator::onRemove() {
    // The touch listener holds a plain pointer to this mediator, so it is taken off the button
    // before the mediator goes.
    view().closeButton()->removeTouchListeners();
    view().dispose();
}

}  // namespace popup::book::views
