/*
 * Turns taps on the tabs into CHANGE events and keeps the tab bar in step with the book. A tap
 * does not light its tab: that waits for the UPDATE event, so the lit tab follows the announced
 * state and not the finger. The attention icon is worked out afresh from the achievement model on
 * registration and whenever a reward UPDATE arrives.
 */
#include "popup/book/views/MenuMediator.h"

#include "common/achievement/events/AchievementRewardEvent.h"
#include "common/achievement/models/AchievementModel.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "platform/display/TouchEvent.h"
#include "popup/book/events/BookMenuEvent.h"
#include "popup/book/models/BookMenu.h"
#include "popup/book/models/BookModel.h"

namespace popup::book::views {

using events::BookMenuEvent;
using models::BookMenu;

void MenuMediator::onRegister() {
    const std::pair<const platform::SliceImagePtr*, const BookMenu*> tabs[] = {
        {&view().monsterTabButton(), &BookMenu::MONSTER},
        {&view().storyTabButton(), &BookMenu::STORY},
        {&view().achievementTabButton(), &BookMenu::ACHIEVEMENT}};
    // Each listener copies the menu pointer out of the loop's binding, which ends with the pass.
    // The pointer leads to a shared BookMenu object, whose address showTab and lightTab compare.
    for (const auto& [button, menu] : tabs) {
        (*button)->addTouchListener([this, menu = menu](platform::TouchEvent& touch) {
            if (touch.phase() != platform::TouchPhase::Ended) return;
            using core::sound::events::SoundPlayEvent;
            dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
            dispatch(BookMenuEvent(BookMenuEvent::CHANGE, *menu));
        });
    }
    addContextListener<BookMenuEvent>(BookMenuEvent::UPDATE,
                                      [this](const BookMenuEvent& e) { lightTab(e.menu()); });
    using common::achievement::events::AchievementRewardEvent;
    addContextListener(AchievementRewardEvent::UPDATE,
                       [this](const framework::Event&) { updateAttention(); });
    // Events report later changes only, so the icon and the lit tab are first set from the models.
    updateAttention();
    lightTab(inject<models::BookModel>().menu());
}

void MenuMediator::lightTab(const BookMenu& menu) {
    // Resetting all three tabs first frees the one lit before; without this it would stay bright
    // and deaf to touches after the tab changed.
    view().darkenButtonAll();
    // The comparison is by address, and whatever is neither MONSTER nor STORY lights the
    // achievement tab.
    if (&menu == &BookMenu::MONSTER) {
        view().lightenEnemyButton();
    } else if (&menu == &BookMenu::STORY) {
        view().lightenStoryButton();
    } else {
        view().lightenAchievementButton();
    }
}

void MenuMediator::updateAttention() {
    view().attentionIcon()->setVisible(
        inject<common::achievement::models::AchievementModel>().checkExistsReward());
}

void MenuMediator::onRemove() {
    for (const auto& tab :
         {view().monsterTabButton(), view().storyTabButton(), view().achievementTabButton()}) {
        // The tab listeners capture this mediator, so they are removed before the view is disposed
        // of.
        tab->removeTouchListeners();
    }
    view().dispose();
}

}  // namespace popup::book::views
