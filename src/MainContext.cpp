/*
 * Fills the injector, the command map and the mediator map with the game's rows, then lets the
 * base class start the context. The maps are what link the parts: an event type leads to a command
 * class, a view class to its mediator, and the injector gives everyone who asks for a model the
 * same object. Most groups have one shape, models first and event rows after them, so a new
 * feature adds its model, one row per event type and, for a view, a mediator row. All groups run
 * from startup(), some through setupSceneMapping(), and must be done before Context::startup().
 */
#include "MainContext.h"

#include "DeviceUtil.h"
#include "GameSceneTable.h"
#include "common/achievement/controllers/AchievementCommand.h"
#include "common/achievement/controllers/AchievementCountCommand.h"
#include "common/achievement/controllers/AchievementRewardCommand.h"
#include "common/achievement/events/AchievementCountEvent.h"
#include "common/achievement/events/AchievementEvent.h"
#include "common/achievement/events/AchievementRewardEvent.h"
#include "common/achievement/models/AchievementModel.h"
#include "common/achievement/views/AchievementRewardMediator.h"
#include "common/achievement/views/AchievementRewardView.h"
#include "common/alert/controler/AlertCommand.h"
#include "common/alert/event/AlertEvent.h"
#include "common/alert/model/AlertModel.h"
#include "common/alert/view/AlertMediator.h"
#include "common/alert/view/AlertView.h"
#include "common/dialogue/controler/DialogueCommand.h"
#include "common/dialogue/event/DialogueEvent.h"
#include "common/dialogue/model/DialogueModel.h"
#include "common/dialogue/view/DialogueMediator.h"
#include "common/dialogue/view/DialogueView.h"
#include "common/footer/views/FooterMediator.h"
#include "common/footer/views/FooterView.h"
#include "common/header/views/ExpMediator.h"
#include "common/header/views/GoldMediator.h"
#include "common/header/views/HeaderMediator.h"
#include "common/header/views/HeaderView.h"
#include "common/indicator/controllers/IndicatorCommand.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "common/indicator/models/IndicatorModel.h"
#include "common/indicator/views/IndicatorMediator.h"
#include "common/indicator/views/IndicatorView.h"
#include "common/tutorial/controllers/TutorialCommand.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "common/tutorial/views/TutorialMediator.h"
#include "common/tutorial/views/TutorialView.h"
#include "controllers/CoolAdventureCommand.h"
#include "controllers/CoolRewardedVideoCommand.h"
#include "controllers/ExpCommand.h"
#include "controllers/FeverItemCommand.h"
#include "controllers/GameDataCommand.h"
#include "controllers/GoldCommand.h"
#include "controllers/LoginBonusCommand.h"
#include "controllers/StartupCommand.h"
#include "core/advert/controllers/AdvertAppLovinCommand.h"
#include "core/advert/events/AdvertAppLovinEvent.h"
#include "core/advert/models/AdvertAppLovinModel.h"
#include "core/notification/controllers/LocalNotificationCommand.h"
#include "core/notification/events/LocalNotificationEvent.h"
#include "core/notification/models/LocalNotificationModel.h"
#include "core/scene/models/SceneModel.h"
#include "core/scene/views/SceneMediator.h"
#include "core/scene/views/SceneView.h"
#include "core/sound/controllers/SoundPauseCommand.h"
#include "core/sound/controllers/SoundPlayCommand.h"
#include "core/sound/controllers/SoundRegisterCommand.h"
#include "core/sound/controllers/SoundStopCommand.h"
#include "core/sound/events/SoundPauseEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "core/sound/events/SoundRegisterEvent.h"
#include "core/sound/events/SoundStopEvent.h"
#include "core/sound/models/SoundModel.h"
#include "events/CoolAdventureEvent.h"
#include "events/CoolRewardedVideoEvent.h"
#include "events/ExpEvent.h"
#include "events/FeverItemEvent.h"
#include "events/GameDataEvent.h"
#include "events/GoldEvent.h"
#include "events/LoginBonusEvent.h"
#include "models/MasterDataModels.h"
#include "models/UserModel.h"
#include "popup/book/controllers/BookCommand.h"
#include "popup/book/controllers/BookRegisterCommand.h"
#include "popup/book/events/BookEvent.h"
#include "popup/book/events/BookRegisterEvent.h"
#include "popup/book/models/BookModel.h"
#include "popup/config/controllers/ConfigCommand.h"
#include "popup/config/events/ConfigEvent.h"
#include "popup/config/models/ConfigModel.h"
#include "popup/gate/controllers/GateCommand.h"
#include "popup/gate/events/GateEvent.h"
#include "popup/gate/models/GateModel.h"
#include "scenes/adventure/controllers/AdventureAreaCommand.h"
#include "scenes/adventure/controllers/AdventureCommand.h"
#include "scenes/adventure/events/AdventureAreaEvent.h"
#include "scenes/adventure/events/AdventureEvent.h"
#include "scenes/adventure/models/AdventureEffectModel.h"
#include "scenes/adventure/models/AdventureEnemyModel.h"
#include "scenes/adventure/models/AdventureFieldModel.h"
#include "scenes/adventure/models/AdventureModel.h"
#include "scenes/cage/controllers/CageCommand.h"
#include "scenes/cage/controllers/CageMonsterCommand.h"
#include "scenes/cage/controllers/FirstCaptureCommand.h"
#include "scenes/cage/events/CageEvent.h"
#include "scenes/cage/events/CageMonsterEvent.h"
#include "scenes/cage/events/FirstCaptureEvent.h"
#include "scenes/cage/models/CageFieldModel.h"
#include "scenes/cage/models/CageModel.h"
#include "scenes/ending/controllers/EndingCommand.h"
#include "scenes/ending/events/EndingEvent.h"
#include "scenes/ending/models/EndingModel.h"
#include "scenes/epilogue/controllers/EpilogueCommand.h"
#include "scenes/epilogue/events/EpilogueEvent.h"
#include "scenes/epilogue/models/EpilogueMessageModel.h"
#include "scenes/epilogue/models/EpilogueModel.h"
#include "scenes/evolution/controllers/EvolutionCommand.h"
#include "scenes/evolution/controllers/EvolutionStoryCommand.h"
#include "scenes/evolution/events/EvolutionEvent.h"
#include "scenes/evolution/events/EvolutionStoryEvent.h"
#include "scenes/evolution/models/EvolutionModel.h"
#include "scenes/home/controllers/HomeCommand.h"
#include "scenes/home/events/HomeEvent.h"
#include "scenes/home/models/BootyModel.h"
#include "scenes/home/models/BossModel.h"
#include "scenes/home/models/EffectModel.h"
#include "scenes/home/models/EnemyLocationModel.h"
#include "scenes/home/models/EnemyModel.h"
#include "scenes/home/models/HomeCageModel.h"
#include "scenes/home/models/HomeModel.h"
#include "scenes/home/models/MeatModel.h"
#include "scenes/home/models/PlayerModel.h"
#include "scenes/interlude/controllers/InterludeCommand.h"
#include "scenes/interlude/events/InterludeEvent.h"
#include "scenes/interlude/models/InterludeMessageModel.h"
#include "scenes/interlude/models/InterludeModel.h"
#include "scenes/opening/controllers/OpeningCommand.h"
#include "scenes/opening/events/OpeningEvent.h"
#include "scenes/opening/models/OpeningModel.h"
#include "scenes/prologue/controllers/PrologueCommand.h"
#include "scenes/prologue/events/PrologueEvent.h"
#include "scenes/prologue/models/PrologueMessageModel.h"
#include "scenes/prologue/models/PrologueModel.h"
#include "scenes/story/controllers/StoryCommand.h"
#include "scenes/story/controllers/StorySelectCommand.h"
#include "scenes/story/events/StoryEvent.h"
#include "scenes/story/events/StorySelectEvent.h"
#include "scenes/story/models/StoryModel.h"
#include "scenes/title/controllers/TitleCommand.h"
#include "scenes/title/events/TitleEvent.h"
#include "scenes/title/models/TitleModel.h"

// Only passes its arguments on and maps nothing yet. That leaves a gap between construction and
// startup() in which MainView::create() lets its caller put the platform services into the
// injector.
MainContext::MainContext(std::shared_ptr<platform::DisplayObjectContainer> contextView,
                         platform::Stage& stage)
    : Context(std::move(contextView), stage) {}

// Call it once per context, after the platform services are in the injector. A second call would
// go through every row again and start the context again.
void MainContext::startup() {
    // This row has to exist before Context::startup() at the end sends the event. Added after that
    // call, it would miss the start and StartupCommand would not run.
    commandMap().mapEvent<controllers::StartupCommand, framework::BasicEvent>(STARTUP_COMPLETE, true);
    injector().mapSingleton<core::scene::models::SceneModel>();
    // Maps a base type to the class that stands behind it: whoever asks for SceneTable gets the
    // one GameSceneTable. The scene code in core can so use the game's scenes without naming the
    // game's class.
    injector().mapSingletonOf<core::scene::SceneTable, GameSceneTable>();
    // The scene view needs its row before the start like the rest, because the commands run by the
    // start event may already bring views on stage.
    mediatorMap().mapView<core::scene::views::SceneView, core::scene::views::SceneMediator>();
    setupCommonMapping();
    setupSoundMapping();
    setupAdvertMapping();
    setupTutorialMapping();
    setupAchievementMapping();
    setupNotificationMapping();
    setupSceneMapping();
    setupPopupMapping();
    setupBookMapping();
    setupDataModelMapping();
    // Must stay last, since it sends the event that sets the game going and the groups above have
    // to be complete by then. The class name in front is needed too: a plain startup() here would
    // call this method again without end.
    Context::startup();
}

// Overlays (indicator, dialogue, alert), the bars, the resource commands and the game-wide selections.
void MainContext::setupCommonMapping() {
    using common::alert::controler::AlertCommand;
    using common::alert::event::AlertEvent;
    using common::dialogue::controler::DialogueCommand;
    using common::dialogue::event::DialogueEvent;
    using common::indicator::controllers::IndicatorCommand;
    using common::indicator::events::IndicatorEvent;
    // The three overlay models and the user model are singletons, so a command and a mediator that
    // both ask for one work on the same object and see each other's changes.
    injector().mapSingleton<common::indicator::models::IndicatorModel>();
    injector().mapSingleton<common::dialogue::model::DialogueModel>();
    injector().mapSingleton<common::alert::model::AlertModel>();
    injector().mapSingleton<models::UserModel>();
    // One command class serves both ends of the indicator, so the event type is what tells a start
    // from a completion. The dialogue and alert rows below follow the same pattern with OPEN and
    // CLOSE.
    commandMap().mapEvent<IndicatorCommand, IndicatorEvent>(IndicatorEvent::START);
    commandMap().mapEvent<IndicatorCommand, IndicatorEvent>(IndicatorEvent::COMPLETE);
    commandMap().mapEvent<DialogueCommand, DialogueEvent>(DialogueEvent::OPEN);
    commandMap().mapEvent<DialogueCommand, DialogueEvent>(DialogueEvent::CLOSE);
    commandMap().mapEvent<AlertCommand, AlertEvent>(AlertEvent::OPEN);
    commandMap().mapEvent<AlertCommand, AlertEvent>(AlertEvent::CLOSE);
    // A row covers exactly one event type. Experience has a row for ADD alone, while gold and the
    // fever item further down have ADD and CONSUME.
    commandMap().mapEvent<controllers::ExpCommand, events::ExpEvent>(events::ExpEvent::ADD);
    commandMap().mapEvent<controllers::CoolAdventureCommand, events::CoolAdventureEvent>(
        events::CoolAdventureEvent::ADD);
    commandMap().mapEvent<controllers::CoolRewardedVideoCommand, events::CoolRewardedVideoEvent>(
        events::CoolRewardedVideoEvent::ADD);
    // Adding and spending gold both end in GoldCommand, told apart by the event type. Each needs
    // its own row: without the CONSUME row, gold could still be added, but a CONSUME event would
    // run no command from this map.
    commandMap().mapEvent<controllers::GoldCommand, events::GoldEvent>(events::GoldEvent::ADD);
    commandMap().mapEvent<controllers::GoldCommand, events::GoldEvent>(events::GoldEvent::CONSUME);
    commandMap().mapEvent<controllers::FeverItemCommand, events::FeverItemEvent>(events::FeverItemEvent::ADD);
    commandMap().mapEvent<controllers::FeverItemCommand, events::FeverItemEvent>(
        events::FeverItemEvent::CONSUME);
    commandMap().mapEvent<controllers::LoginBonusCommand, events::LoginBonusEvent>(
        events::LoginBonusEvent::CHECK);
    commandMap().mapEvent<controllers::GameDataCommand, events::GameDataEvent>(events::GameDataEvent::SAVE);
    using scenes::cage::events::CageMonsterEvent;
    using scenes::cage::events::FirstCaptureEvent;
    // The cage's register and first-capture commands are mapped in this common group, apart from
    // the cage scene's own INIT row and its models, which are in setupSceneMapping(). A change to
    // the cage therefore touches both groups.
    commandMap().mapEvent<scenes::cage::controllers::CageMonsterCommand, CageMonsterEvent>(
        CageMonsterEvent::REGISTER);
    // Three passes give three rows, CHECK, CLOSE and SUSPEND, all for FirstCaptureCommand. A
    // braced list in a range-based for needs elements of one type, so only constants of the same
    // type can be added to it.
    for (const auto type : {FirstCaptureEvent::CHECK, FirstCaptureEvent::CLOSE, FirstCaptureEvent::SUSPEND}) {
        commandMap().mapEvent<scenes::cage::controllers::FirstCaptureCommand, FirstCaptureEvent>(type);
    }
    // A mediator row ties a view class to the class that serves it, and it is keyed by the view
    // class. A new overlay or bar without such a row would come on stage with no mediator from
    // this map.
    mediatorMap()
        .mapView<common::indicator::views::IndicatorView, common::indicator::views::IndicatorMediator>();
    mediatorMap().mapView<common::dialogue::view::DialogueView, common::dialogue::view::DialogueMediator>();
    mediatorMap().mapView<common::alert::view::AlertView, common::alert::view::AlertMediator>();
    mediatorMap().mapView<common::footer::views::FooterView, common::footer::views::FooterMediator>();
    mediatorMap().mapView<common::header::views::HeaderView, common::header::views::HeaderMediator>();
    // The experience and gold displays have mediators of their own beside the header's, so each
    // can follow its own value. Their view classes have no include line of their own here and come
    // in through the header views' and mediators' headers.
    mediatorMap().mapView<common::header::views::ExpView, common::header::views::ExpMediator>();
    mediatorMap().mapView<common::header::views::GoldView, common::header::views::GoldMediator>();
}

// Spreads six event types over four commands: one for registering, two for playing, one for
// stopping and two for pausing.
void MainContext::setupSoundMapping() {
    using namespace core::sound::controllers;
    using namespace core::sound::events;
    injector().mapSingleton<core::sound::models::SoundModel>();
    commandMap().mapEvent<SoundRegisterCommand, SoundRegisterEvent>(SoundRegisterEvent::LINKAGE);
    // Music and sound effects share the play command, and the event type says which of them is
    // meant.
    commandMap().mapEvent<SoundPlayCommand, SoundPlayEvent>(SoundPlayEvent::BGM);
    commandMap().mapEvent<SoundPlayCommand, SoundPlayEvent>(SoundPlayEvent::SE);
    // Stopping has a row for BGM only, so there is no matching stop for SE. This BGM belongs to
    // SoundStopEvent and is a different constant from the SoundPlayEvent one above, which leads to
    // SoundPlayCommand.
    commandMap().mapEvent<SoundStopCommand, SoundStopEvent>(SoundStopEvent::BGM);
    // Pausing and resuming are two directions of one command, so both rows must stay together:
    // with PAUSE alone, paused sound would have no command here to bring it back.
    commandMap().mapEvent<SoundPauseCommand, SoundPauseEvent>(SoundPauseEvent::PAUSE);
    commandMap().mapEvent<SoundPauseCommand, SoundPauseEvent>(SoundPauseEvent::RESUME);
}

// The advert model on every system; its commands only where DeviceUtil::isSmartPhone().
void MainContext::setupAdvertMapping() {
    using core::advert::events::AdvertAppLovinEvent;
    // Mapped before the device check on purpose of order: classes that ask for this model must get
    // it on a desktop too, where the method ends at the next line.
    injector().mapSingleton<core::advert::models::AdvertAppLovinModel>();
    // The device is asked once per startup, and the answer decides the rows for the whole run.
    // Elsewhere the three advert events run no command from this map, so a sender must not count
    // on an answer to them.
    if (!DeviceUtil::isSmartPhone()) return;
    // On a phone this makes three rows for one command, which has to look at the event type to
    // tell setting up from preloading and showing.
    for (const auto type : {AdvertAppLovinEvent::INIT, AdvertAppLovinEvent::PRELOAD_REWARDED_VIDEO,
                            AdvertAppLovinEvent::SHOW_REWARDED_VIDEO}) {
        commandMap().mapEvent<core::advert::controllers::AdvertAppLovinCommand, AdvertAppLovinEvent>(type);
    }
}

// Complete in itself, with model, events and mediator in one place, so the tutorial can be changed
// without touching another group.
void MainContext::setupTutorialMapping() {
    using common::tutorial::events::TutorialEvent;
    injector().mapSingleton<common::tutorial::models::TutorialModel>();
    // Four passes, one for each step type, all leading to TutorialCommand. A further step type
    // needs an entry in this list as well as a branch in the command.
    for (const auto type :
         {TutorialEvent::READY, TutorialEvent::START, TutorialEvent::NEXT, TutorialEvent::COMPLETE}) {
        commandMap().mapEvent<common::tutorial::controllers::TutorialCommand, TutorialEvent>(type);
    }
    mediatorMap().mapView<common::tutorial::views::TutorialView, common::tutorial::views::TutorialMediator>();
}

// Three commands split the work by event class: one for the check, one for the counts and one for
// the reward's release.
void MainContext::setupAchievementMapping() {
    namespace achievement = common::achievement;
    using achievement::events::AchievementCountEvent;
    using achievement::events::AchievementRewardEvent;
    injector().mapSingleton<achievement::models::AchievementModel>();
    // Names only the command and leaves the event class to mapEvent, unlike the other two commands
    // of this group, which name theirs.
    commandMap().mapEvent<achievement::controllers::AchievementCommand>(
        achievement::events::AchievementEvent::CHECK);
    // Seven counters go through one command, so the event type says which counter is meant: GOLD
    // and DAMAGE, for example, both run AchievementCountCommand. A new counter without an entry
    // here would be sent but never counted by it.
    for (const auto type :
         {AchievementCountEvent::CAPTURE, AchievementCountEvent::ENEMYBOOK, AchievementCountEvent::FEVER,
          AchievementCountEvent::GOLD, AchievementCountEvent::DAMAGE, AchievementCountEvent::MAXDAMAGE,
          AchievementCountEvent::CRITICAL}) {
        commandMap().mapEvent<achievement::controllers::AchievementCountCommand, AchievementCountEvent>(type);
    }
    // The reward has its own event class and command, so releasing one is a separate event from
    // the check and the counts above.
    commandMap().mapEvent<achievement::controllers::AchievementRewardCommand, AchievementRewardEvent>(
        AchievementRewardEvent::RELEASE);
    mediatorMap()
        .mapView<achievement::views::AchievementRewardView, achievement::views::AchievementRewardMediator>();
}

// Unlike the advert group, this one asks for no device: the model and all five rows are there on
// every system, and differences between systems have to be handled behind them.
void MainContext::setupNotificationMapping() {
    using core::notification::controllers::LocalNotificationCommand;
    using core::notification::events::LocalNotificationEvent;
    injector().mapSingleton<core::notification::models::LocalNotificationModel>();
    // Five passes for one command. REGISTER and CANCEL form a pair, as do ACTIVATE and DEACTIVATE,
    // so dropping one entry would leave its partner without a counterpart.
    for (const auto type : {LocalNotificationEvent::ACTIVATE, LocalNotificationEvent::DEACTIVATE,
                            LocalNotificationEvent::CONFIRM, LocalNotificationEvent::REGISTER,
                            LocalNotificationEvent::CANCEL}) {
        commandMap().mapEvent<LocalNotificationCommand, LocalNotificationEvent>(type);
    }
}

// First the scene singletons, then the INIT command of every scene.
void MainContext::setupSceneMapping() {
    // As singletons these models outlive the scenes that use them. A scene entered a second time
    // gets the same object with whatever the first visit left in it, so values that must start
    // fresh have to be reset, not expected from a new object.
    injector().mapSingleton<scenes::title::models::TitleModel>();
    injector().mapSingleton<scenes::cage::models::CageModel>();
    injector().mapSingleton<scenes::cage::models::CageFieldModel>();
    // The book's model is mapped here, while its commands are in setupBookMapping(). Whoever looks
    // for it there should not add a second row for the same class.
    injector().mapSingleton<popup::book::models::BookModel>();
    injector().mapSingleton<scenes::prologue::models::PrologueModel>();
    // The prologue, interlude and epilogue each have a message model beside their main one, and
    // both need a row. The opening and the ending have a single model.
    injector().mapSingleton<scenes::prologue::models::PrologueMessageModel>();
    injector().mapSingleton<scenes::opening::models::OpeningModel>();
    injector().mapSingleton<scenes::interlude::models::InterludeModel>();
    injector().mapSingleton<scenes::interlude::models::InterludeMessageModel>();
    injector().mapSingleton<scenes::ending::models::EndingModel>();
    injector().mapSingleton<scenes::epilogue::models::EpilogueModel>();
    injector().mapSingleton<scenes::epilogue::models::EpilogueMessageModel>();
    // The home field has nine models, so they have a method of their own. It is called here to
    // keep them ahead of the home event rows below.
    setupHomeModelMapping();
    using scenes::home::events::HomeEvent;
    // HomeCommand answers two types, entering the scene and resetting the enemy, and has to tell
    // them apart by the event type. The other scene commands mapped in this method have INIT
    // alone.
    for (const auto type : {HomeEvent::INIT, HomeEvent::RESET_ENEMY}) {
        commandMap().mapEvent<scenes::home::controllers::HomeCommand, HomeEvent>(type);
    }
    commandMap().mapEvent<scenes::title::controllers::TitleCommand, scenes::title::events::TitleEvent>(
        scenes::title::events::TitleEvent::INIT);
    commandMap()
        .mapEvent<scenes::prologue::controllers::PrologueCommand, scenes::prologue::events::PrologueEvent>(
            scenes::prologue::events::PrologueEvent::INIT);
    commandMap()
        .mapEvent<scenes::opening::controllers::OpeningCommand, scenes::opening::events::OpeningEvent>(
            scenes::opening::events::OpeningEvent::INIT);
    commandMap()
        .mapEvent<scenes::interlude::controllers::InterludeCommand,
                  scenes::interlude::events::InterludeEvent>(scenes::interlude::events::InterludeEvent::INIT);
    commandMap().mapEvent<scenes::ending::controllers::EndingCommand, scenes::ending::events::EndingEvent>(
        scenes::ending::events::EndingEvent::INIT);
    commandMap()
        .mapEvent<scenes::epilogue::controllers::EpilogueCommand, scenes::epilogue::events::EpilogueEvent>(
            scenes::epilogue::events::EpilogueEvent::INIT);
    commandMap().mapEvent<scenes::cage::controllers::CageCommand, scenes::cage::events::CageEvent>(
        scenes::cage::events::CageEvent::INIT);
    // These three groups bring their models along with their event rows, so their singletons are
    // mapped after the INIT rows above. That does no harm, as the start event is sent only after
    // all groups are done.
    setupStoryMapping();
    setupEvolutionMapping();
    setupAdventureMapping();
}

void MainContext::setupStoryMapping() {
    using scenes::story::events::StorySelectEvent;
    injector().mapSingleton<scenes::story::models::StoryModel>();
    // Choosing or unlocking a story is separate from entering the story scene: StorySelectCommand
    // takes the first two, StoryCommand the INIT below. A choice kept in the singleton model lasts
    // from one command to the next.
    commandMap().mapEvent<scenes::story::controllers::StorySelectCommand, StorySelectEvent>(
        StorySelectEvent::SELECT);
    commandMap().mapEvent<scenes::story::controllers::StorySelectCommand, StorySelectEvent>(
        StorySelectEvent::UNLOCK);
    commandMap().mapEvent<scenes::story::controllers::StoryCommand, scenes::story::events::StoryEvent>(
        scenes::story::events::StoryEvent::INIT);
}

// Nothing in the game enters the evolution scene; a caller selects its story, then changes to it.
void MainContext::setupEvolutionMapping() {
    using scenes::evolution::events::EvolutionStoryEvent;
    injector().mapSingleton<scenes::evolution::models::EvolutionModel>();
    // Has SELECT alone, where the story group also has UNLOCK. The order of use is this event
    // first and the scene's INIT after it.
    commandMap().mapEvent<scenes::evolution::controllers::EvolutionStoryCommand, EvolutionStoryEvent>(
        EvolutionStoryEvent::SELECT);
    commandMap()
        .mapEvent<scenes::evolution::controllers::EvolutionCommand,
                  scenes::evolution::events::EvolutionEvent>(scenes::evolution::events::EvolutionEvent::INIT);
}

// The expedition's models, its area choice and its INIT, all kept for the whole run.
void MainContext::setupAdventureMapping() {
    namespace adventure = scenes::adventure;
    // The expedition has its own enemy and effect models, distinct classes from the home field's
    // EnemyModel and EffectModel. A change to one set does not show up in the other.
    injector().mapSingleton<adventure::models::AdventureModel>();
    injector().mapSingleton<adventure::models::AdventureFieldModel>();
    injector().mapSingleton<adventure::models::AdventureEnemyModel>();
    injector().mapSingleton<adventure::models::AdventureEffectModel>();
    // The area is chosen through an event of its own, ahead of the scene's INIT, so the two
    // commands need something that outlives them both to pass the choice on.
    commandMap()
        .mapEvent<adventure::controllers::AdventureAreaCommand, adventure::events::AdventureAreaEvent>(
            adventure::events::AdventureAreaEvent::SELECT);
    commandMap().mapEvent<adventure::controllers::AdventureCommand, adventure::events::AdventureEvent>(
        adventure::events::AdventureEvent::INIT);
}

// The home field's facade and the models of its kinds of field objects.
void MainContext::setupHomeModelMapping() {
    namespace home = scenes::home::models;
    // The short name is an alias for the models namespace and holds inside this method only, so it
    // cannot clash with other uses of the word home.
    injector().mapSingleton<home::HomeModel>();
    injector().mapSingleton<home::PlayerModel>();
    injector().mapSingleton<home::EnemyModel>();
    injector().mapSingleton<home::EnemyLocationModel>();
    injector().mapSingleton<home::BootyModel>();
    injector().mapSingleton<home::MeatModel>();
    injector().mapSingleton<home::BossModel>();
    // A different class from the cage scene's CageModel and CageFieldModel, so the injector keeps
    // it as a separate object.
    injector().mapSingleton<home::HomeCageModel>();
    injector().mapSingleton<home::EffectModel>();
}

// The models of the popups and the OPEN command of every popup.
void MainContext::setupPopupMapping() {
    using popup::config::events::ConfigEvent;
    using popup::gate::events::GateEvent;
    injector().mapSingleton<popup::gate::models::GateModel>();
    injector().mapSingleton<popup::config::models::ConfigModel>();
    // Covers the gate and the config popup. The book popup's OPEN row is in setupBookMapping(), so
    // a change to how popups open has to look there too.
    commandMap().mapEvent<popup::gate::controllers::GateCommand, GateEvent>(GateEvent::OPEN);
    commandMap().mapEvent<popup::config::controllers::ConfigCommand, ConfigEvent>(ConfigEvent::OPEN);
}

void MainContext::setupBookMapping() {
    using popup::book::events::BookRegisterEvent;
    // Entering an enemy in the book and opening the book are separate events with separate
    // commands, so an enemy can be registered while the popup is closed.
    commandMap().mapEvent<popup::book::controllers::BookRegisterCommand, BookRegisterEvent>(
        BookRegisterEvent::ENEMY);
    commandMap().mapEvent<popup::book::controllers::BookCommand, popup::book::events::BookEvent>(
        popup::book::events::BookEvent::OPEN);
}

// The master-data models.
void MainContext::setupDataModelMapping() {
    // Mapped last of all groups but still ahead of the start event, so StartupCommand and all that
    // follows can already ask for them. Each table has its own class and so needs its own row; a
    // new table without one would have no mapping here.
    injector().mapSingleton<models::SettingDataModel>();
    injector().mapSingleton<models::TutorialDataModel>();
    injector().mapSingleton<models::FieldDataModel>();
    injector().mapSingleton<models::AreaDataModel>();
    injector().mapSingleton<models::AreaMonsterDataModel>();
    injector().mapSingleton<models::MonsterDataModel>();
    injector().mapSingleton<models::MonsterCommentDataModel>();
    injector().mapSingleton<models::PlayerDataModel>();
    injector().mapSingleton<models::PlayerMessageDataModel>();
    injector().mapSingleton<models::StoryDataModel>();
}
