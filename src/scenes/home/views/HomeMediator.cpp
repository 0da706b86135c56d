/*
 * Runs the home scene's flow through context events. On entry it resets the model, adds its
 * listeners, starts the music and shows the footer and header, then picks one opening: a tutorial
 * script, the login bonus check or the field name. Completed scripts and the closing of the login
 * bonus lead on to the next step, and the end of an attack decides between the boss, the fever
 * tutorial and giving the buttons back. The tutorial model and the user's EXP and level are read
 * afresh at each decision.
 */
#include "scenes/home/views/HomeMediator.h"

#include "common/achievement/events/AchievementEvent.h"
#include "common/footer/events/FooterEvent.h"
#include "common/header/events/ConfigButtonEvent.h"
#include "common/header/events/HeaderEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "events/FeverItemEvent.h"
#include "events/GameDataEvent.h"
#include "events/LoginBonusEvent.h"
#include "models/UserModel.h"
#include "models/data/FieldData.h"
#include "scenes/cage/events/FirstCaptureEvent.h"
#include "scenes/home/events/BossEvent.h"
#include "scenes/home/events/CageButtonEvent.h"
#include "scenes/home/events/FeverEvent.h"
#include "scenes/home/events/FieldNameEvent.h"
#include "scenes/home/events/HomeEvent.h"
#include "scenes/home/events/MenuButtonEvent.h"
#include "scenes/home/events/MessageEvent.h"
#include "scenes/home/events/PlayerAttackEvent.h"
#include "scenes/home/models/HomeModel.h"
#include "scenes/home/views/FirstCatchView.h"
#include "scenes/home/views/MessageView.h"

namespace scenes::home::views {

using common::header::events::ConfigButtonEvent;
using common::tutorial::events::TutorialEvent;
using events::CageButtonEvent;
using events::MenuButtonEvent;
using events::PlayerAttackEvent;
using scenes::cage::events::FirstCaptureEvent;

namespace {
// The entry test for the fever tutorial is the end-of-chain one: a relaunched game whose EXP has passed
// 20 would otherwise never see the script.
constexpr std::int64_t FEVER_TUTORIAL_EXP = 20;
}  // namespace

// Puts a zero in front and keeps the last two digits: level 3 gives "03" and "stage03_001", level
// 12 gives "012" and then "stage12_001".
std::string HomeMediator::levelScriptId(int level) {
    const std::string digits = "0" + std::to_string(level);
    return "stage" + digits.substr(digits.size() - 2) + "_001";
}

void HomeMediator::onRegister() {
    auto& home = inject<models::HomeModel>();
    // The reset comes before anything else here reads the model, such as the field whose music is
    // played below.
    home.reset();

    // The listeners are added before the first dispatch of this method, so an event sent in answer
    // to the entry scripts is not missed.
    addContextListener<FirstCaptureEvent>(FirstCaptureEvent::OPEN, [this](const FirstCaptureEvent& event) {
        if (event.data()) view().addChild(std::make_shared<FirstCatchView>(*event.data()));
    });
    addContextListener<TutorialEvent>(TutorialEvent::COMPLETE,
                                      [this](const TutorialEvent& event) { onTutorialComplete(event.id()); });
    addContextListener(::events::LoginBonusEvent::CLOSE,
                       [this](const framework::Event&) { checkLevelScript(); });
    addContextListener(PlayerAttackEvent::START, [this](const framework::Event&) { setButtons(false); });
    addContextListener(PlayerAttackEvent::PRETEND, [this](const framework::Event&) {
        // Before the menu tutorial is complete, the buttons locked at the start of an attack stay
        // locked here.
        if (isComplete(MENU_TUTORIAL)) setButtons(true);
    });
    addContextListener(PlayerAttackEvent::COMPLETE, [this](const framework::Event&) { onAttackComplete(); });
    addContextListener<events::MessageEvent>(
        events::MessageEvent::SHOW, [this](const events::MessageEvent& event) {
            if (!event.message().empty()) view().addChild(std::make_shared<MessageView>(event.message()));
        });
    // During fever the whole view ignores touches and the config button is off; COMPLETE undoes
    // both, so the two events must come in pairs.
    addContextListener(events::FeverEvent::START, [this](const framework::Event&) {
        dispatch(ConfigButtonEvent(ConfigButtonEvent::DISABLE));
        view().setTouchable(false);
    });
    addContextListener(events::FeverEvent::COMPLETE, [this](const framework::Event&) {
        dispatch(ConfigButtonEvent(ConfigButtonEvent::ENABLE));
        if (isReady(FEVER_TUTORIAL)) startScript(FEVER_TUTORIAL);
        view().setTouchable(true);
    });

    if (const auto* field = home.field()) {
        const std::string& bgm = field->bgm;
        // Only the part before the first underscore names the track: "abc_02" gives "abc". Without
        // an underscore find returns npos and substr keeps the whole name.
        dispatch(core::sound::events::SoundPlayEvent(core::sound::events::SoundPlayEvent::BGM,
                                                     bgm.substr(0, bgm.find('_'))));
    }
    dispatch(common::indicator::events::IndicatorEvent(common::indicator::events::IndicatorEvent::COMPLETE));
    dispatch(common::footer::events::FooterEvent(common::footer::events::FooterEvent::SHOW));
    dispatch(common::header::events::HeaderEvent(common::header::events::HeaderEvent::SHOW));
    runEntryScripts();
    // A full EXP bar on entry calls the boss again, because the event sent at the end of an
    // earlier attack does not carry over to a new visit.
    if (isExpFilled()) dispatch(events::BossEvent(events::BossEvent::APPEAR));
}

// The model and the view are disposed of first; then first-capture banners are suspended, the game
// data is saved, and FINALIZE is sent last.
void HomeMediator::onRemove() {
    inject<models::HomeModel>().dispose();
    view().dispose();
    dispatch(FirstCaptureEvent(FirstCaptureEvent::SUSPEND));
    dispatch(::events::GameDataEvent(::events::GameDataEvent::SAVE));
    dispatch(events::HomeEvent(events::HomeEvent::FINALIZE));
}

bool HomeMediator::isComplete(const std::string& id) const {
    return inject<common::tutorial::models::TutorialModel>().checkComplete(id);
}
bool HomeMediator::isReady(const std::string& id) const {
    return inject<common::tutorial::models::TutorialModel>().checkReady(id);
}
bool HomeMediator::isExpFilled() const {
    return inject<::models::UserModel>().isPlayerExpFilled();
}
std::int64_t HomeMediator::expInLevel() const {
    return inject<::models::UserModel>().exp().current();
}

// The tests run from the furthest progress back. With the menu tutorial complete, the login bonus
// is checked, and its CLOSE event leads to checkLevelScript; a full EXP bar skips the bonus and
// shows the field name at once.
void HomeMediator::runEntryScripts() {
    if (isComplete(MENU_TUTORIAL)) {
        if (isExpFilled()) {
            dispatch(events::FieldNameEvent(events::FieldNameEvent::SHOW));
        } else {
            dispatch(::events::LoginBonusEvent(::events::LoginBonusEvent::CHECK));
        }
    } else if (isReady(MENU_TUTORIAL)) {
        startScript(MENU_TUTORIAL);
    } else if (isReady(FEVER_TUTORIAL)) {
        // The script waits for enough EXP: at 19 the field name is shown instead, at 20 the script
        // starts.
        if (expInLevel() >= FEVER_TUTORIAL_EXP) {
            startScript(FEVER_TUTORIAL);
        } else {
            dispatch(events::FieldNameEvent(events::FieldNameEvent::SHOW));
        }
    } else {
        checkLevelScript();
    }
}

// Either shows the field name now or starts the level's script, whose completion shows it through
// onTutorialComplete.
void HomeMediator::checkLevelScript() {
    const std::string id = levelScriptId(inject<::models::UserModel>().playerLevel());
    if (isComplete(id)) {
        dispatch(events::FieldNameEvent(events::FieldNameEvent::SHOW));
    } else {
        startScript(id);
    }
}

void HomeMediator::onTutorialComplete(const std::string& id) {
    // Stands apart from the chain below because both can apply: finishing "stage01_001" at level 1
    // shows the field name and also makes the fever tutorial ready.
    if (id == levelScriptId(inject<::models::UserModel>().playerLevel()))
        dispatch(events::FieldNameEvent(events::FieldNameEvent::SHOW));
    if (id == "stage01_001") {
        dispatch(TutorialEvent(TutorialEvent::READY, FEVER_TUTORIAL));
    } else if (id == "fever000" || id == "expedition000" || id == "challenge000") {
        // The swipe stays off after these scripts until the fever tutorial completes and turns it
        // on again.
        view().disableFieldSwipe();
    } else if (id == FEVER_TUTORIAL) {
        view().enableFieldSwipe();
        // Finishing the fever tutorial grants one fever item, resumes the login bonus check that
        // entry had put off, and makes the next script ready.
        dispatch(::events::FeverItemEvent(::events::FeverItemEvent::ADD, 1));
        dispatch(::events::LoginBonusEvent(::events::LoginBonusEvent::CHECK));
        dispatch(TutorialEvent(TutorialEvent::READY, "fever001"));
    } else if (id == "fever001") {
        dispatch(ConfigButtonEvent(ConfigButtonEvent::ENABLE));
    }
}

// Only the last branch gives back the buttons that the attack's START event locked. With a boss
// due or the fever tutorial ready they are left as they are, and with that tutorial ready but EXP
// below 20 nothing more happens.
void HomeMediator::onAttackComplete() {
    dispatch(
        common::achievement::events::AchievementEvent(common::achievement::events::AchievementEvent::CHECK));
    if (isExpFilled()) {
        dispatch(events::BossEvent(events::BossEvent::APPEAR));
    } else if (isReady(FEVER_TUTORIAL)) {
        if (expInLevel() >= FEVER_TUTORIAL_EXP) startScript(FEVER_TUTORIAL);
    } else {
        setButtons(true);
    }
}

// Switches the menu, cage and config buttons together, so that an attack cannot leave them in
// different states.
void HomeMediator::setButtons(bool enabled) {
    dispatch(MenuButtonEvent(enabled ? MenuButtonEvent::ENABLE : MenuButtonEvent::DISABLE));
    dispatch(CageButtonEvent(enabled ? CageButtonEvent::ENABLE : CageButtonEvent::DISABLE));
    dispatch(ConfigButtonEvent(enabled ? ConfigButtonEvent::ENABLE : ConfigButtonEvent::DISABLE));
}

void HomeMediator::startScript(const std::string& id) {
    dispatch(TutorialEvent(TutorialEvent::START, id));
}

}  // namespace scenes::home::views
