/*
 * Takes the title from start-up to the loading request. Registration reports to StartupNotices and
 * then either starts the title at once or waits for its notice. Starting it adds the touch handler
 * and the music, and a touch hands over to the loader through an event.
 */
#include "scenes/title/views/TitleMediator.h"

#include "StartupNotices.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "core/advert/events/AdvertAppLovinEvent.h"
#include "core/notification/events/LocalNotificationEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "core/sound/events/SoundStopEvent.h"
#include "platform/display/SliceImage.h"
#include "platform/display/TouchEvent.h"
#include "scenes/title/events/GameDataRequestEvent.h"
#include "scenes/title/events/TitleEvent.h"

namespace scenes::title::views {

namespace {

using core::advert::events::AdvertAppLovinEvent;
using core::sound::events::SoundPlayEvent;
using core::sound::events::SoundStopEvent;

const char* const BGM_TITLE = "bgm007";
const char* const SE_START = "j01_start1";

}  // namespace

void TitleMediator::onRegister() {
    auto& notices = inject<StartupNotices>();
    notices.sendComplete();
    // The notice may have come before this mediator existed; waiting for it then would leave the
    // title without touch or music.
    if (notices.titleStarted()) {
        startTitle();
    } else {
        _startTitleListener = notices.addStartTitleListener([this] { startTitle(); });
        addCleanup([this] { stopWaitingForTitle(); });
    }
    dispatch(AdvertAppLovinEvent(AdvertAppLovinEvent::INIT));
}

// Reached from startTitle and from the cleanup, in either case possibly with nothing registered;
// the emptied optional makes a repeated call do nothing.
void TitleMediator::stopWaitingForTitle() {
    if (_startTitleListener) inject<StartupNotices>().removeStartTitleListener(*_startTitleListener);
    _startTitleListener.reset();
}

void TitleMediator::startTitle() {
    stopWaitingForTitle();
    view().background()->addTouchListener([this](platform::TouchEvent& touch) {
        if (touch.phase() == platform::TouchPhase::Began) onTouchBegan();
    });
    dispatch(SoundPlayEvent(SoundPlayEvent::BGM, BGM_TITLE));
}

void TitleMediator::onTouchBegan() {
    // Goes out before the request, because the remote loader can fail within login and dispatch
    // the indicator's COMPLETE straight away.
    dispatch(common::indicator::events::IndicatorEvent(common::indicator::events::IndicatorEvent::START));
    dispatch(SoundStopEvent(SoundStopEvent::BGM, BGM_TITLE));
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, SE_START));
    dispatch(core::notification::events::LocalNotificationEvent(
        core::notification::events::LocalNotificationEvent::CONFIRM, 0));
    dispatch(events::GameDataRequestEvent(events::GameDataRequestEvent::START));
    dispatch(AdvertAppLovinEvent(AdvertAppLovinEvent::PRELOAD_REWARDED_VIDEO));
}

void TitleMediator::onRemove() {
    // Must precede dispose, which resets the background pointer.
    view().background()->removeTouchListeners();
    view().dispose();
    // Sent after the view is disposed, since it leads to TitleModel::dispose, which frees the
    // atlas the background draws from.
    dispatch(events::TitleEvent(events::TitleEvent::FINALIZE));
}

}  // namespace scenes::title::views
