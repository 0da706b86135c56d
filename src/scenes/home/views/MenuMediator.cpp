/*
 * Drives the home menu from the user's cool-down, the tutorial's progress and the achievement
 * rewards. Registration sets the buttons' first state, then context events keep it current: the
 * game tick refreshes the countdowns, and tutorial, button and achievement events change locks,
 * touches and the attention icon. A tap on the expedition button leads either to the gate or to
 * the wait dialogue, whose text this class keeps and rewrites on ticks until it leaves the stage.
 * Removal stops the tweens and takes off the tap listeners before the view is disposed.
 */
#include "scenes/home/views/MenuMediator.h"

#include "common/achievement/events/AchievementEvent.h"
#include "common/achievement/events/AchievementRewardEvent.h"
#include "common/achievement/models/AchievementModel.h"
#include "common/dialogue/event/DialogueEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "common/util/CentredText.h"
#include "common/util/DisplayTween.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "events/GameLoopEvent.h"
#include "models/UserModel.h"
#include "platform/display/SliceImage.h"
#include "platform/display/TouchEvent.h"
#include "platform/text/TextField.h"
#include "platform/time/Juggler.h"
#include "platform/time/TimelineBuilder.h"
#include "popup/book/events/BookEvent.h"
#include "popup/gate/events/GateEvent.h"
#include "scenes/home/events/MenuButtonEvent.h"
#include "scenes/home/views/ButtonTap.h"
#include "scenes/home/views/CountdownText.h"

namespace scenes::home::views {

using common::dialogue::event::DialogueEvent;
using common::tutorial::events::TutorialEvent;
using core::sound::events::SoundPlayEvent;
using events::MenuButtonEvent;

namespace {
constexpr double WAIT_WIDTH = 560, WAIT_HEIGHT = 360;
const char* const WAIT_TITLE = "一定時間は「ゲートの狭間」を使用できません";

}  // namespace

void MenuMediator::onRegister() {
    const auto& user = inject<::models::UserModel>();
    auto& achievements = inject<common::achievement::models::AchievementModel>();
    // With the tutorial done, a full EXP bar still starts the buttons off untouchable; before
    // that, both get their locked faces.
    if (inject<common::tutorial::models::TutorialModel>().checkComplete(UNLOCK_TUTORIAL)) {
        setButtonsTouchable(!user.isPlayerExpFilled());
    } else {
        view().lockAdventureButton();
        view().lockBookButton();
    }
    // Shown at once, so the balloon does not wait for the first tick to get its digits.
    view().updateCountdown(user.getRemainingCoolAdventureTime());
    view().bookAttentionIcon()->setVisible(achievements.checkExistsReward());

    addContextListener(::events::GameLoopEvent::UPDATE, [this](const framework::Event&) {
        view().updateCountdown(inject<::models::UserModel>().getRemainingCoolAdventureTime());
        // updateWaitText dereferences the text, so it is called only while there is one.
        if (_waitText) updateWaitText();
    });
    addContextListener(MenuButtonEvent::ENABLE,
                       [this](const framework::Event&) { setButtonsTouchable(true); });
    addContextListener(MenuButtonEvent::DISABLE,
                       [this](const framework::Event&) { setButtonsTouchable(false); });
    addContextListener<TutorialEvent>(TutorialEvent::COMPLETE,
                                      [this](const TutorialEvent& event) { onTutorialComplete(event.id()); });
    addContextListener(common::achievement::events::AchievementEvent::UNLOCK,
                       [this](const framework::Event&) { showAttentionIcon(); });
    // Unlike an unlock, a reward update sets the icon straight to shown or hidden, without the
    // pop-in, because the last reward may just have been taken.
    addContextListener(common::achievement::events::AchievementRewardEvent::UPDATE,
                       [this](const framework::Event&) {
                           view().bookAttentionIcon()->setVisible(
                               inject<common::achievement::models::AchievementModel>().checkExistsReward());
                       });

    onButtonTap(*view().adventureButton(), [this] { onAdventureTap(); });
    onButtonTap(*view().bookButton(), [this] {
        dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
        dispatch(popup::book::events::BookEvent(popup::book::events::BookEvent::OPEN));
    });
}

// The tweens run on the injected juggler and the tap handlers capture this mediator, so both are
// ended here rather than left to outlive it.
void MenuMediator::onRemove() {
    _arrowTween.kill();
    _attentionTween.kill();
    view().adventureButton()->removeTouchListeners();
    view().bookButton()->removeTouchListeners();
    // The text can linger until the next tick after its dialogue has closed. Being on stage is
    // therefore the test, and no CLOSE is sent for a dialogue that has already gone.
    if (_waitText && _waitText->isOnStage()) dispatch(DialogueEvent(DialogueEvent::CLOSE));
    view().dispose();
}

// Changes touches only; the faces stay as they are, so a button switched off here does not turn
// gray.
void MenuMediator::setButtonsTouchable(bool touchable) {
    view().adventureButton()->setTouchable(touchable);
    view().bookButton()->setTouchable(touchable);
}

// The first id turns off touches for the whole menu view, and UNLOCK_TUTORIAL turns them on again
// along with both buttons. Other ids fall through without effect.
void MenuMediator::onTutorialComplete(const std::string& id) {
    if (id == "fever000") {
        view().setTouchable(false);
    } else if (id == "expedition000") {
        view().unlockAdventureButton();
        // The previous arrow tween ends before its handle is replaced, so two loops never move the
        // same image.
        _arrowTween.kill();
        _arrowTween = platform::TweenHandle(
            inject<platform::Juggler>().add(view().showArrow(*view().adventureButton())));
    } else if (id == UNLOCK_TUTORIAL) {
        view().setTouchable(true);
        view().unlockAdventureButton();
        view().unlockBookButton();
    }
}

void MenuMediator::showAttentionIcon() {
    const auto& icon = view().bookAttentionIcon();
    // A further unlock while the icon is already up does not replay the animation.
    if (icon->visible()) return;
    icon->setVisible(true);
    icon->setAlpha(0);
    // Starts at twice the resting scale of 2 and bounces down to it. The fade-in runs alongside
    // and is finished after 0.16 s of the 0.5 s.
    icon->setScale(4);
    using platform::Duration;
    _attentionTween = platform::TweenHandle(inject<platform::Juggler>().add(
        platform::TimelineBuilder(platform::TimeBase::Seconds)
            .parallel([&](platform::TimelineBuilder& both) {
                both.tween(Duration::seconds(0.16), {platform::to(common::util::alphaOf(icon), 1)});
                both.tween(Duration::seconds(0.5), common::util::scaleTo(icon, 2), platform::Ease::BounceOut);
            })
            .build()));
}

void MenuMediator::onAdventureTap() {
    // Any tap counts as having followed the arrow, even one that ends in the wait dialogue.
    _arrowTween.kill();
    view().hideArrow();
    if (inject<::models::UserModel>().getRemainingCoolAdventureTime() > 0) {
        openWaitDialogue();
        return;
    }
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
    dispatch(popup::gate::events::GateEvent(popup::gate::events::GateEvent::OPEN));
}

void MenuMediator::openWaitDialogue() {
    _waitText = common::util::centredText("", WAIT_WIDTH, 30);
    // No clamped second count equals -1, so the first update after opening always writes the line,
    // which starts empty.
    _shownWaitSeconds = -1;
    auto body = std::make_shared<platform::DisplayObjectContainer>();
    body->addChild(_waitText);
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
    // The button may outlive this mediator, so it holds the context alone; the per-tick text stops once
    // the dialogue has taken the line off the screen.
    dispatch(DialogueEvent(DialogueEvent::OPEN, WAIT_WIDTH, WAIT_HEIGHT, WAIT_TITLE, body,
                           {{"btn_close", [context = &context()] {
                                 context->dispatch(DialogueEvent(DialogueEvent::CLOSE));
                                 context->dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se02_cancel"));
                             }}}));
}

void MenuMediator::updateWaitText() {
    // Off the stage means the dialogue is gone: dropping the text ends the per-tick work and makes
    // waitText() null.
    if (!_waitText->isOnStage()) {
        _waitText.reset();
        return;
    }
    // Whole seconds, rounded down: 61999 ms gives 61 and 999 ms gives 0. The clamp keeps an
    // overrun cool-down at 0, where -1500 ms would otherwise give -1, the mark for nothing shown
    // yet.
    const std::int64_t seconds =
        std::max<std::int64_t>(inject<::models::UserModel>().getRemainingCoolAdventureTime(), 0) / 1000;
    // Ticks come far more often than the second changes, so the text is set again only on a new
    // value.
    if (seconds == _shownWaitSeconds) return;
    _shownWaitSeconds = seconds;
    _waitText->setText(waitLine(seconds));
}

}  // namespace scenes::home::views
