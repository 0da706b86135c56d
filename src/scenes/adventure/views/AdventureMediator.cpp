#include "scenes/adventure/views/AdventureMediator.h"

#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "events/GameLoopEvent.h"
#include "scenes/adventure/events/AdventureEvent.h"
#include "scenes/adventure/events/FirstCatchEvent.h"
#include "scenes/adventure/models/AdventureModel.h"
#include "scenes/adventure/views/FieldView.h"
#include "scenes/adventure/views/FirstCatchView.h"
#include "scenes/cage/events/FirstCaptureEvent.h"

namespace scenes::adventure::views {

using events::FirstCatchEvent;

void AdventureMediator::onRegister() {
    auto& model = inject<models::AdventureModel>();
    if (!model.initializeField()) {
        // The scene switcher is still uncovering this scene; the way home opens with the next tick.
        addContextListener(::events::GameLoopEvent::UPDATE, [this](const auto&) { goHome(); });
        return;
    }
    addContextListener<FirstCatchEvent>(FirstCatchEvent::OPEN, [this](const FirstCatchEvent& event) {
        if (!event.data()) return;
        view().addChild(std::make_shared<FirstCatchView>(*event.data()));
    });
    view().addChild(std::make_shared<FieldView>(*model.area()));
}

void AdventureMediator::goHome() {
    if (_refused) return;
    _refused = true;
    using core::scene::events::SceneChangeEvent;
    dispatch(SceneChangeEvent(SceneChangeEvent::START, core::scene::SceneConst::HOME));
}

void AdventureMediator::onRemove() {
    // The queue is emptied before the banner on screen goes with the view, so that its going does not
    // announce the next one.
    dispatch(FirstCatchEvent(FirstCatchEvent::SUSPEND));
    view().dispose();
    dispatch(scenes::cage::events::FirstCaptureEvent(scenes::cage::events::FirstCaptureEvent::SUSPEND));
    dispatch(events::AdventureEvent(events::AdventureEvent::FINALIZE));
}

}  // namespace scenes::adventure::views
