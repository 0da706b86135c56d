/*
 * Runs a monster's page from opening to closing. Registration creates the share helper, wires the
 * three buttons and hides the footer; removal undoes this in turn. The close button merely takes
 * the page off its parent, and the clearing up is done in onRemove.
 */
#include "popup/book/views/MonsterMediator.h"

#include "common/footer/events/FooterEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "models/data/MonsterData.h"
#include "platform/display/TouchEvent.h"

namespace popup::book::views {

namespace {

using common::footer::events::FooterEvent;
using common::share::SceneShare;
using core::sound::events::SoundPlayEvent;

}  // namespace

void MonsterMediator::onRegister() {
    // The helper is made before the listeners, since shareTo uses it without a null check.
    _share = std::make_unique<SceneShare>(*this);
    const std::pair<const platform::SliceImagePtr*, SceneShare::Target> shares[] = {
        {&view().facebookButton(), SceneShare::Target::Facebook},
        {&view().twitterButton(), SceneShare::Target::Twitter}};
    for (const auto& [button, target] : shares) {
        (*button)->addTouchListener([this, target = target](platform::TouchEvent& touch) {
            if (touch.phase() == platform::TouchPhase::Ended) shareTo(target);
        });
    }
    view().closeButton()->addTouchListener([this](platform::TouchEvent& touch) {
        if (touch.phase() != platform::TouchPhase::Ended) return;
        dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se02_cancel"));
        // The book window itself stays open beneath, as just the page leaves.
        view().removeFromParent();
    });
    dispatch(FooterEvent(FooterEvent::HIDE));
}

void MonsterMediator::shareTo(SceneShare::Target target) {
    const auto& monster = view().data();
    // The helper gets the monster's name, whether it was ever captured, and the picture already on
    // the page.
    _share->share(target, monster.name, monster.capture != 0, *view().picture(), view());
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se03_action"));
}

void MonsterMediator::onRemove() {
    for (const auto& button : {view().facebookButton(), view().twitterButton(), view().closeButton()}) {
        // With the listeners gone no tap can reach shareTo once the helper has been released.
        button->removeTouchListeners();
    }
    // The helper was built on this mediator, so it is released here, ahead of the view.
    _share.reset();
    view().dispose();
    // This answers the HIDE sent on registration; without it the footer would stay hidden after
    // the page closes.
    dispatch(FooterEvent(FooterEvent::SHOW));
}

}  // namespace popup::book::views
