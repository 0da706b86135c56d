/*
 * Decides once, as a row registers, whether the player may choose it, and then turns its touches
 * into taps. The verdict is kept in the touchable flag of the row's back, which GateView also
 * reads to find an open row. A tap ends in select(), which sends the choice out as events.
 */
#include "popup/gate/views/GateItemMediator.h"

#include <cmath>

#include "Logger.h"
#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/SoundConst.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "models/AreaMonsterDataModel.h"
#include "models/UserModel.h"
#include "platform/display/TouchEvent.h"
#include "popup/gate/events/GateEvent.h"
#include "scenes/adventure/events/AdventureAreaEvent.h"

namespace popup::gate::views {

void GateItemMediator::onRegister() {
    applyLocks();
    view().back().addTouchListener([this](platform::TouchEvent& touch) { onTouch(touch); });
}

void GateItemMediator::onRemove() {
    view().dispose();
}

void GateItemMediator::applyLocks() {
    const auto& user = inject<::models::UserModel>();
    const auto& data = view().data();
    // Having exactly the cost is enough. This check stands before the dimming ones because
    // lackGold() sets a full red, which dim() then darkens; the other way round the price would
    // stay bright.
    if (user.gold() < data.cost) {
        view().lackGold();
        view().back().setTouchable(false);
    }
    if (user.exp().level() < data.needLevel) {
        view().hideAreaInfo();
        view().back().setTouchable(false);
    } else if (!inject<::models::AreaMonsterDataModel>().hasMonster(data.id)) {
        // An expedition there would catch nothing; it is refused, so the row cannot be chosen.
        Logger::warning("gate: the area " + data.id + " has no monster to meet; its row is locked");
        view().dim();
        view().back().setTouchable(false);
    }
}

void GateItemMediator::onTouch(platform::TouchEvent& touch) {
    // Measured on the context view and not on the row, which moves along with the list as it
    // scrolls.
    const platform::Point point = touch.getLocation(&context().contextView());
    switch (touch.phase()) {
        case platform::TouchPhase::Began:
            _isClickable = true;
            _touchBegan = point;
            break;
        case platform::TouchPhase::Moved:
            // From (100, 200) to (112, 216) is hypot(12, 16) = 20, already a scroll. The flag is
            // set again only by the next Began.
            if (_isClickable && getDistanceFromBegan(point) >= TAP_DISTANCE) _isClickable = false;
            break;
        case platform::TouchPhase::Ended:
            if (_isClickable) select();
            _isClickable = false;
            break;
    }
}

float GateItemMediator::getDistanceFromBegan(platform::Point point) const {
    return std::hypot(point.x - _touchBegan.x, point.y - _touchBegan.y);
}

void GateItemMediator::select() {
    // A copy, so that the code does not depend on the row while the events are handled.
    const std::string area = view().data().id;
    using core::scene::events::SceneChangeEvent;
    using core::sound::events::SoundPlayEvent;
    using scenes::adventure::events::AdventureAreaEvent;
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, core::sound::SoundConst::SE_OK));
    // The area is sent before the scene change starts, so that the expedition knows where it goes.
    // CLOSE comes last, as it takes away the popup this row belongs to.
    dispatch(AdventureAreaEvent(AdventureAreaEvent::SELECT, area));
    dispatch(SceneChangeEvent(SceneChangeEvent::START, core::scene::SceneConst::ADVENTURE));
    dispatch(events::GateEvent(events::GateEvent::CLOSE));
}

}  // namespace popup::gate::views
