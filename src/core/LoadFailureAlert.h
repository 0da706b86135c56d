#pragma once

#include "common/alert/event/AlertEvent.h"
#include "framework/Actor.h"

namespace core {

// The one reaction of every base to an atlas that could not be loaded: the alert asking the player to
// restart the application.
inline void sendLoadFailureAlert(const framework::Actor& sender) {
    sender.dispatch(common::alert::event::AlertEvent(common::alert::event::AlertEvent::OPEN,
                                                     "読み込みに失敗しました", "アプリを再起動してください"));
}

}  // namespace core
