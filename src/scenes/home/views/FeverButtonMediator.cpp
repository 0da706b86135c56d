/*
 * Runs the fever button from the user's stock of meat, the rewarded video's state and the
 * tutorial. Two things are kept apart: the face and count, redrawn by refresh() and poll(), and
 * the touchable flag, switched by attack, fever and tutorial events. The end of the video's
 * cool-down is found by polling on the game loop, which stops after one redraw. A tap either
 * starts a fever or opens the video offer, whose buttons speak to the context directly.
 */
#include "scenes/home/views/FeverButtonMediator.h"

#include "common/dialogue/event/DialogueEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "common/util/CentredText.h"
#include "core/advert/events/AdvertAppLovinEvent.h"
#include "core/advert/events/AdvertReadyEvent.h"
#include "core/advert/models/AdvertAppLovinModel.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "events/CoolRewardedVideoEvent.h"
#include "events/GameLoopEvent.h"
#include "events/RefreshEvent.h"
#include "models/UserModel.h"
#include "platform/display/SliceImage.h"
#include "platform/display/TouchEvent.h"
#include "platform/text/TextField.h"
#include "platform/time/Juggler.h"
#include "scenes/home/events/FeverEvent.h"
#include "scenes/home/events/PlayerAttackEvent.h"
#include "scenes/home/views/ButtonTap.h"

namespace scenes::home::views {

using common::dialogue::event::DialogueEvent;
using common::tutorial::events::TutorialEvent;
using core::advert::events::AdvertAppLovinEvent;
using core::sound::events::SoundPlayEvent;
using events::FeverEvent;
using events::PlayerAttackEvent;

namespace {
constexpr double OFFER_WIDTH = 600, OFFER_HEIGHT = 280;
}

void FeverButtonMediator::onRegister() {
    auto& user = inject<::models::UserModel>();
    if (inject<common::tutorial::models::TutorialModel>().checkComplete(FEVER_TUTORIAL)) {
        refresh();
        startPoll();
        if (inject<common::tutorial::models::TutorialModel>().checkReady("fever001")) showArrow();
    } else {
        // The face stays the gray one the view was built with; only the count is filled in.
        view().disableButton();
        view().updateStockText(static_cast<int>(user.meat()));
    }
    dispatch(AdvertAppLovinEvent(AdvertAppLovinEvent::PRELOAD_REWARDED_VIDEO));

    addContextListener(::events::GameLoopEvent::UPDATE, [this](const framework::Event&) {
        // poll() clears the flag itself once the cool-down is over, so later updates skip it until
        // another startPoll().
        if (_isPolling) poll();
    });
    addContextListener(::events::RefreshEvent::MEAT, [this](const framework::Event&) {
        refresh();
        // With the stock used up the video becomes the way to get more, so its cool-down is
        // watched again.
        if (inject<::models::UserModel>().meat() == 0) startPoll();
    });
    addContextListener(::events::CoolRewardedVideoEvent::ADD,
                       [this](const framework::Event&) { startPoll(); });
    addContextListener(core::advert::events::AdvertReadyEvent::REWARDED_VIDEO,
                       [this](const framework::Event&) { refresh(); });
    addContextListener(PlayerAttackEvent::START, [this](const framework::Event&) { view().disableButton(); });
    addContextListener(PlayerAttackEvent::COMPLETE, [this](const framework::Event&) { enableAfterAttack(); });
    addContextListener(FeverEvent::COMPLETE, [this](const framework::Event&) { enableAfterAttack(); });
    addContextListener<TutorialEvent>(TutorialEvent::COMPLETE,
                                      [this](const TutorialEvent& event) { onTutorialComplete(event.id()); });

    onButtonTap(*view().button(), [this] { onTap(); });
}

void FeverButtonMediator::onRemove() {
    // The juggler, not this mediator, runs the arrow's tween, so it is stopped before the view it
    // moves is disposed of.
    _arrowTween.kill();
    view().button()->removeTouchListeners();
    view().dispose();
}

bool FeverButtonMediator::isVideoCoolDownOver() const {
    return inject<::models::UserModel>().getRemainingCoolRewardedVideoTime() <= 0;
}

bool FeverButtonMediator::isVideoOnOffer() const {
    // All three must hold at once: with time left on the cool-down, a loaded video alone does not
    // bring up the bonus face.
    return isVideoCoolDownOver() &&
           inject<core::advert::models::AdvertAppLovinModel>().isRewardedVideoLoaded() &&
           inject<common::tutorial::models::TutorialModel>().checkComplete(FEVER_TUTORIAL);
}

void FeverButtonMediator::refresh() {
    const int stock = static_cast<int>(inject<::models::UserModel>().meat());
    view().updateButton(stock, isVideoOnOffer());
    view().updateStockText(stock);
}

void FeverButtonMediator::startPoll() {
    _isPolling = true;
}

void FeverButtonMediator::poll() {
    if (!isVideoCoolDownOver()) return;
    // Cleared even if no video is loaded yet; the REWARDED_VIDEO listener redraws the face when
    // one arrives.
    _isPolling = false;
    const int stock = static_cast<int>(inject<::models::UserModel>().meat());
    view().updateButton(stock, inject<core::advert::models::AdvertAppLovinModel>().isRewardedVideoLoaded());
    view().updateStockText(stock);
}

void FeverButtonMediator::showArrow() {
    // A new arrow replaces the running one, so two tweens do not pull at it together.
    _arrowTween.kill();
    _arrowTween = platform::TweenHandle(inject<platform::Juggler>().add(view().showArrow(*view().button())));
}

void FeverButtonMediator::enableAfterAttack() {
    // An attack or fever can end before the tutorial step is done or with a full EXP bar; the
    // button then stays as it is.
    if (inject<common::tutorial::models::TutorialModel>().checkComplete(FEVER_TUTORIAL) &&
        !inject<::models::UserModel>().isPlayerExpFilled())
        view().enableButton();
}

void FeverButtonMediator::onTutorialComplete(const std::string& id) {
    if (id == FEVER_TUTORIAL) {
        view().enableButton();
        // Drawn as if no video were ready; the poll started below redraws the face on the first
        // update that finds the cool-down over.
        view().updateButton(static_cast<int>(inject<::models::UserModel>().meat()), false);
        showArrow();
        startPoll();
    } else if (id == "fever000") {
        view().enableButton();
        // The count shows a fixed 1 here, whatever the user's stock is.
        view().updateStockText(1);
        showArrow();
    }
}

void FeverButtonMediator::onTap() {
    if (inject<::models::UserModel>().isPlayerExpFilled()) return;
    const int stock = static_cast<int>(inject<::models::UserModel>().meat());
    if (stock > 0) {
        _arrowTween.kill();
        view().hideArrow();
        // onButtonTap() checks this flag, so a second tap does nothing until an event enables the
        // button again.
        view().disableButton();
        // The item is taken when the fever's wave arrives; until then the button shows what will be left.
        view().updateButton(stock - 1,
                            isVideoCoolDownOver() &&
                                inject<core::advert::models::AdvertAppLovinModel>().isRewardedVideoLoaded());
        // From 3 items the count goes to 2; from 1 it goes to 0, and with a video ready the face
        // is then the bonus one, which hides the count.
        view().updateStockText(stock - 1);
        dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
        dispatch(FeverEvent(FeverEvent::START));
    } else if (isVideoCoolDownOver() &&
               inject<core::advert::models::AdvertAppLovinModel>().isRewardedVideoLoaded()) {
        dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
        openOffer();
    }
}

void FeverButtonMediator::openOffer() {
    // The thin bitmap font is made bold by drawing the line twice, a pixel apart.
    auto body = std::make_shared<platform::DisplayObjectContainer>();
    for (const float x : {0.0f, 1.0f}) {
        auto text = common::util::centredText(OFFER_TEXT, OFFER_WIDTH, 100);
        text->setX(x);
        body->addChild(text);
    }
    // The buttons may outlive this mediator, so they hold the context alone.
    framework::Context* context = &this->context();
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
    // The body is handed over fully built; both buttons close the dialogue first, and only btn_ok
    // goes on to ask for the video.
    dispatch(DialogueEvent(DialogueEvent::OPEN, OFFER_WIDTH, OFFER_HEIGHT, "確認", body,
                           {{"btn_cancel",
                             [context] {
                                 context->dispatch(DialogueEvent(DialogueEvent::CLOSE));
                                 context->dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se02_cancel"));
                             }},
                            {"btn_ok", [context] {
                                 context->dispatch(DialogueEvent(DialogueEvent::CLOSE));
                                 context->dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
                                 context->dispatch(
                                     AdvertAppLovinEvent(AdvertAppLovinEvent::SHOW_REWARDED_VIDEO));
                             }}}));
}

}  // namespace scenes::home::views
