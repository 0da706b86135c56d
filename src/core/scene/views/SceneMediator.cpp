/*
 * Runs each scene change as a chain of three steps: START looks up the row and darkens the cover,
 * the end of that fade empties the container and sends the scene's INIT, and the scene's COMPLETE
 * adds its root view and clears the cover. _phase and _entering carry the state between the steps,
 * and _fade holds the tween in progress. The mediator also shows and hides the bars, opens script
 * overlays and, where an application is mapped, stops and restarts music and rendering with it.
 */
#include "core/scene/views/SceneMediator.h"

#include "Const.h"
#include "Logger.h"
#include "common/achievement/models/AchievementModel.h"
#include "common/footer/events/FooterEvent.h"
#include "common/header/events/HeaderEvent.h"
#include "common/tutorial/events/TutorialResponseEvent.h"
#include "common/tutorial/views/TutorialView.h"
#include "core/advert/models/AdvertAppLovinModel.h"
#include "core/scene/SceneConst.h"
#include "core/scene/SceneTable.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/scene/models/SceneModel.h"
#include "core/sound/EmbeddedSounds.h"
#include "core/sound/events/SoundPauseEvent.h"
#include "core/sound/events/SoundRegisterEvent.h"
#include "events/GameDataEvent.h"
#include "models/TutorialDataModel.h"
#include "platform/app/Application.h"
#include "platform/app/DisplayControl.h"
#include "platform/time/Juggler.h"
#include "scenes/home/events/HomeEvent.h"

namespace core::scene::views {

using common::footer::events::FooterEvent;
using common::header::events::HeaderEvent;
using common::tutorial::events::TutorialResponseEvent;
using events::SceneChangeEvent;

void SceneMediator::onRegister() {
    // Made now, so that they exist from the start: the achievements open their store, and on phones the
    // advertising service starts.
    inject<common::achievement::models::AchievementModel>();
    inject<advert::models::AdvertAppLovinModel>();
    // The listeners are added before anything is dispatched below, because the START for the title
    // scene is answered by this mediator itself.
    addContextListener<SceneChangeEvent>(SceneChangeEvent::START, [this](const auto& e) { start(e); });
    addContextListener<SceneChangeEvent>(SceneChangeEvent::COMPLETE, [this](const auto& e) { complete(e); });
    addContextListener(HeaderEvent::SHOW, [this](const auto&) { showBar(*view().header(), true); });
    addContextListener(HeaderEvent::HIDE, [this](const auto&) { showBar(*view().header(), false); });
    addContextListener(FooterEvent::SHOW, [this](const auto&) { showBar(*view().footer(), true); });
    addContextListener(FooterEvent::HIDE, [this](const auto&) { showBar(*view().footer(), false); });
    addContextListener<TutorialResponseEvent>(TutorialResponseEvent::START,
                                              [this](const auto& e) { openScript(e.id()); });
    listenToApplication();
    // Sounds are registered before the first scene is requested, so that a scene finds its keys in
    // place.
    for (const auto& [name, path] : sound::EmbeddedSounds::registrations()) {
        dispatch(sound::events::SoundRegisterEvent(sound::events::SoundRegisterEvent::LINKAGE, name, path));
    }
    dispatch(SceneChangeEvent(SceneChangeEvent::START, SceneConst::TITLE));
}

// The fade's callbacks capture this mediator, so a fade left running could call into it after its
// removal.
void SceneMediator::onRemove() {
    _fade.kill();
}

// Only Idle and Lightening let a request through. The row is looked up first, so an unknown name
// is reported as an error even while another change is under way.
void SceneMediator::start(const SceneChangeEvent& event) {
    const SceneRow* row = inject<SceneTable>().find(event.name());
    if (!row) {
        Logger::error("scene change: there is no scene \"" + event.name() + "\"");
        return;
    }
    if (_phase == Phase::Darkening || _phase == Phase::Dark) {
        Logger::warning("scene change to \"" + event.name() + "\" ignored: \"" + _entering->name +
                        "\" is being entered");
        return;
    }
    // A fade still clearing the cover must end here: its last step would take the cover away and
    // set the phase to Idle in the middle of the new darkening.
    _fade.kill();
    _phase = Phase::Darkening;
    _entering = row;
    _fade = inject<platform::Juggler>().add(view().darken([this] { enterScene(); }, event.time()));
}

// Runs as the last step of the darkening, when the cover hides the swap. The phase becomes Dark
// before INIT goes out because complete() accepts a scene only in that phase, and a scene with
// little to load may report ready while INIT is still being sent. The name is recorded before INIT
// too, so that its listeners read the new one.
void SceneMediator::enterScene() {
    _phase = Phase::Dark;
    inject<models::SceneModel>().setSceneName(_entering->name);
    // The old root view leaves the tree, and its mediator finalises its scene.
    view().container().removeChildren();
    _entering->sendInit(*this);
}

// The phase is tested before the name because _entering is null until the first change; in Dark it
// is set. A second COMPLETE for the same scene finds the phase Lightening and is ignored, so the
// root view is not added twice.
void SceneMediator::complete(const SceneChangeEvent& event) {
    if (_phase != Phase::Dark || event.name() != _entering->name) {
        Logger::warning("scene change: \"" + event.name() + "\" reported ready but is not being entered");
        return;
    }
    view().container().addChild(_entering->makeRootView());
    _phase = Phase::Lightening;
    _fade = inject<platform::Juggler>().add(view().lighten([this] { _phase = Phase::Idle; }));
}

// The parent test makes repeated SHOW or HIDE events harmless: a bar already in the tree is not
// moved, and one outside it is not removed again.
void SceneMediator::showBar(platform::DisplayObject& bar, bool shown) {
    if (shown && !bar.parent()) {
        view().addChild(bar.shared_from_this());
    } else if (!shown && bar.parent()) {
        bar.removeFromParent();
    }
}

// Each script start with a known id makes a new overlay, which the mediator keeps no pointer to;
// an unknown id adds nothing.
void SceneMediator::openScript(const std::string& id) {
    const auto* line = inject<::models::TutorialDataModel>().getDataById(id);
    if (!line) {
        Logger::error("script overlay: there is no line \"" + id + "\"");
        return;
    }
    view().addChild(std::make_shared<common::tutorial::views::TutorialView>(*line));
}

void SceneMediator::listenToApplication() {
    // Without a mapped application the game runs with no background handling, and deactivate() and
    // activate() are not called.
    if (!context().injector().hasMapping<platform::Application>()) return;
    auto& application = inject<platform::Application>();
    const auto onDeactivate = application.addDeactivateListener([this] { deactivate(); });
    const auto onActivate = application.addActivateListener([this] { activate(); });
    // The listeners capture this mediator while the application holds them, so their removal is
    // registered along with them.
    addCleanup([&application, onDeactivate, onActivate] {
        application.removeDeactivateListener(onDeactivate);
        application.removeActivateListener(onActivate);
    });
}

void SceneMediator::deactivate() {
    Logger::info("application deactivated");
    dispatch(sound::events::SoundPauseEvent(sound::events::SoundPauseEvent::PAUSE));
    // A phone system may end a background application without further notice, so saving is
    // requested now and not on exit.
    dispatch(::events::GameDataEvent(::events::GameDataEvent::SAVE));
    auto& display = inject<platform::DisplayControl>();
    display.stopRendering();
    display.setFrameRate(platform::Application::BACKGROUND_FRAME_RATE);
    inject<platform::Application>().setKeepAwake(false);
}

// While a rewarded video plays, music, rendering and frame rate stay as deactivate() left them.
// Keeping the screen awake and refreshing the home scene happen either way.
void SceneMediator::activate() {
    Logger::info("application activated");
    if (!inject<advert::models::AdvertAppLovinModel>().isPlayingRewardedVideo()) {
        dispatch(sound::events::SoundPauseEvent(sound::events::SoundPauseEvent::RESUME));
        auto& display = inject<platform::DisplayControl>();
        display.startRendering();
        display.setFrameRate(Const::FPS);
    }
    inject<platform::Application>().setKeepAwake(true);
    dispatch(scenes::home::events::HomeEvent(scenes::home::events::HomeEvent::REFRESH));
}

}  // namespace core::scene::views
