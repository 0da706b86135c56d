/*
 * Turns the text of a master-data document into a started game. A subclass obtains the text and
 * passes it to parseData, which reads it, fills the data models, restores the saved stores,
 * chooses the first scene and requests it. A document that cannot be read ends in outputError
 * instead, with no model touched, so a later attempt can start afresh.
 */
#include "scenes/title/services/GameDataProxy.h"

#include <memory>

#include "Logger.h"
#include "common/achievement/models/AchievementModel.h"
#include "common/dialogue/event/DialogueEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "common/util/CentredText.h"
#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "models/MasterDataLoader.h"
#include "models/UserModel.h"
#include "platform/text/TextField.h"
#include "popup/book/models/BookModel.h"
#include "scenes/cage/models/CageModel.h"
#include "scenes/home/models/HomeModel.h"

namespace scenes::title::services {

namespace {

using common::dialogue::event::DialogueEvent;
using common::indicator::events::IndicatorEvent;
using core::scene::SceneConst;
using core::sound::events::SoundPlayEvent;

constexpr const char* ERROR_TITLE = "通信エラーが発生しました";
constexpr const char* ERROR_MESSAGE = "安定した通信環境下にて再度お試しください。";
constexpr const char* SE_ACTION = "se03_action";
constexpr double ERROR_WIDTH = 560;
constexpr double ERROR_HEIGHT = 280;
constexpr float ERROR_TEXT_HEIGHT = 30;

const char* const INTERLUDE_SCRIPT = "interlude_001";
const char* const EPILOGUE_SCRIPT = "epilogue_001";
const char* const STORY_OPENING = "opening";
const char* const STORY_ENDING = "ending";

// The opening script of a frame story, or none (logged) when the story has no row.
const std::string* openingScriptOf(const ::models::StoryDataModel& stories, const char* id) {
    const auto* story = stories.getDataById(id);
    if (!story) Logger::error(std::string("no story row ") + id + " for the first-scene choice");
    // Points into the story's row, so it is valid only as long as the model keeps that row.
    return story ? &story->opening : nullptr;
}

}  // namespace

// The checks run from the latest stage of the game to the earliest, and the first match wins. With
// no script ready or complete, as in a new game, all of them fail and the result is PROLOGUE. A
// missing "ending" row skips its check, and a missing "opening" row also leads to PROLOGUE.
const std::string& GameDataProxy::chooseFirstScene(const common::tutorial::models::TutorialModel& tutorial,
                                                   const ::models::StoryDataModel& stories) {
    if (tutorial.checkReady(INTERLUDE_SCRIPT)) return SceneConst::INTERLUDE;
    const auto* ending = openingScriptOf(stories, STORY_ENDING);
    if (ending && tutorial.checkReady(*ending)) {
        // While the ending script is ready, the epilogue's flag decides: not complete gives
        // ENDING, complete gives HOME.
        return tutorial.checkComplete(EPILOGUE_SCRIPT) ? SceneConst::HOME : SceneConst::ENDING;
    }
    const auto* opening = openingScriptOf(stories, STORY_OPENING);
    if (opening && tutorial.checkComplete(*opening)) return SceneConst::HOME;
    return SceneConst::PROLOGUE;
}

void GameDataProxy::parseData(const std::string& data) {
    // A second document would overwrite models that the running game already uses.
    if (_isLoaded) {
        Logger::warning("master data arrived again after loading; ignored");
        return;
    }
    auto result = ::models::MasterDataLoader::read(data);
    if (!result.ok()) {
        Logger::error("master data not usable:\n" + result.report());
        outputError();
        return;
    }
    // Set only after a successful read, so a failed one leaves the proxy open to another try.
    _isLoaded = true;
    auto& document = *result.document;
    ::models::MasterDataLoader::commit(
        document, {inject<::models::SettingDataModel>(), inject<::models::MonsterDataModel>(),
                   inject<::models::MonsterCommentDataModel>(), inject<::models::PlayerDataModel>(),
                   inject<::models::PlayerMessageDataModel>(), inject<::models::FieldDataModel>(),
                   inject<::models::AreaDataModel>(), inject<::models::AreaMonsterDataModel>(),
                   inject<::models::StoryDataModel>(), inject<::models::TutorialDataModel>()});
    // The achievements are not among the models given to commit, so they are handed over
    // separately. They are moved out, so document.achievement must not be read after this.
    inject<common::achievement::models::AchievementModel>().setAchievementData(
        std::move(document.achievement));
    restoreStores();
    // Needs the story rows from commit and the script flags from restoreStores, so it has to
    // follow both.
    const auto& scene = chooseFirstScene(inject<common::tutorial::models::TutorialModel>(),
                                         inject<::models::StoryDataModel>());
    Logger::info("saved state loaded; first scene " + scene);
    dispatch(core::scene::events::SceneChangeEvent(core::scene::events::SceneChangeEvent::START, scene));
}

void GameDataProxy::restoreStores() {
    auto& user = inject<::models::UserModel>();
    inject<cage::models::CageModel>().restoreCage();
    inject<home::models::HomeModel>().restoreData();
    inject<popup::book::models::BookModel>().restoreData();
    user.restoreData();
    inject<common::tutorial::models::TutorialModel>().restoreData();
    // Stays last: it declares the saved state loaded, which holds only once all five stores above
    // are restored.
    user.completeLoadData();
}

void GameDataProxy::outputError() {
    auto body = std::make_shared<platform::DisplayObjectContainer>();
    body->addChild(
        common::util::centredText(ERROR_MESSAGE, static_cast<float>(ERROR_WIDTH), ERROR_TEXT_HEIGHT));
    // The context outlives the dialogue shown in its view.
    framework::Context* bus = &context();
    // The button captures the bus and not the proxy, so a tap on it does not depend on this
    // object.
    DialogueEvent::ButtonList buttons{{"btn_ok", [bus] {
                                           bus->dispatch(SoundPlayEvent(SoundPlayEvent::SE, SE_ACTION));
                                           bus->dispatch(DialogueEvent(DialogueEvent::CLOSE));
                                       }}};
    dispatch(DialogueEvent(DialogueEvent::OPEN, ERROR_WIDTH, ERROR_HEIGHT, ERROR_TITLE, std::move(body),
                           std::move(buttons)));
    dispatch(SoundPlayEvent(SoundPlayEvent::SE, SE_ACTION));
    // Ends the indicator that TitleMediator::onTouchBegan started; without this it would stay up
    // behind the failure.
    dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
}

}  // namespace scenes::title::services
