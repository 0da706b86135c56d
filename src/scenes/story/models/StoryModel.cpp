/*
 * Carries an episode from its choice to its reward. selectStory() sets the row the rest works
 * from, init() loads what that row needs, and completeLoading() reports the scene ready. The
 * episode's end arrives at completeClosingMessage(), which goes home or grants the first clear;
 * the latter may mark a narrative script as ready, and nextSceneName() turns such marks into the
 * scene to follow. With no story chosen the scene still finishes loading, so _story has to be
 * tested before use.
 */
#include "scenes/story/models/StoryModel.h"

#include "Logger.h"
#include "common/achievement/events/AchievementCountEvent.h"
#include "common/footer/events/FooterEvent.h"
#include "common/header/events/HeaderEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/models/TutorialModel.h"
#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "events/GameDataEvent.h"
#include "models/MonsterDataModel.h"
#include "models/StoryDataModel.h"
#include "models/TutorialDataModel.h"
#include "models/UserModel.h"
#include "popup/book/events/BookRegisterEvent.h"
#include "scenes/cage/events/CageMonsterEvent.h"
#include "scenes/home/events/HomeEvent.h"
#include "scenes/home/models/HomeModel.h"
#include "scenes/story/events/StoryResultEvent.h"
#include "scenes/story/views/SkipButtonView.h"

namespace scenes::story::models {

namespace {

using common::indicator::events::IndicatorEvent;
using common::tutorial::events::TutorialEvent;
using core::scene::SceneConst;
using core::scene::events::SceneChangeEvent;

constexpr int INTERLUDE_LEVEL = 11;
constexpr const char* INTERLUDE_SCRIPT = "interlude_001";
constexpr const char* ENDING_STORY = "ending";
constexpr const char* EPILOGUE_SCRIPT = "epilogue_001";

}  // namespace

void StoryModel::selectStory(const std::string& code) {
    // An unknown code also clears the earlier choice, so the scene does not replay the previous
    // story by mistake.
    _story = inject<::models::StoryDataModel>().getDataById(code);
    if (!_story) Logger::error("story: there is no story " + code);
}

void StoryModel::unlockStory(const std::string& code) {
    if (auto* row = inject<::models::StoryDataModel>().getDataById(code)) row->unlock = true;
}

std::vector<const ::models::data::StoryData*> StoryModel::getUnlockStoryList() const {
    std::vector<const ::models::data::StoryData*> unlocked;
    // The rows must be taken by reference: the list returned holds pointers to them, and a pointer
    // to a copy would dangle after each turn of the loop. The pointers last only as long as the
    // data model's rows stay in place.
    for (const auto& row : inject<::models::StoryDataModel>().list()) {
        if (row.unlock) unlocked.push_back(&row);
    }
    return unlocked;
}

// Pads the level to two digits by keeping the last two characters: 7 becomes "07" and gives
// "boss07", 12 becomes "012" and gives "boss12". This holds for levels 0 to 99.
std::string StoryModel::figurePrefix(int level) {
    const std::string digits = "0" + std::to_string(level);
    return "boss" + digits.substr(digits.size() - 2);
}

void StoryModel::init(platform::DisplayObjectContainer& root) {
    // Left over from the previous visit otherwise, and completeClosingMessage() would then refuse
    // to end this one.
    _ended = false;
    dispatch(common::header::events::HeaderEvent(common::header::events::HeaderEvent::HIDE));
    dispatch(common::footer::events::FooterEvent(common::footer::events::FooterEvent::HIDE));
    dispatch(IndicatorEvent(IndicatorEvent::START));
    _openingLine = _story ? inject<::models::TutorialDataModel>().getDataById(_story->opening) : nullptr;
    _skipButton = std::make_shared<views::SkipButtonView>();
    // Stays hidden during loading; completeLoading() decides whether it appears.
    _skipButton->setVisible(false);
    root.addChild(_skipButton);
    // The field loads the area pictures itself when the fight moves there.
    holdTexture("background_event");
    if (!_story) {
        // Nothing to load: the scene's view finds no story and goes home.
        completeLoading();
        return;
    }
    // Loading runs in two steps: the figure atlases are asked for once these four are in, and
    // completeLoading() waits for both. A story of level 3 asks for the figures under "boss03".
    initTextures({"chara", "story", "figure", "adventure_" + _story->area}, [this] {
        initTextures(
            inject<::models::TutorialDataModel>().getFigureTextureNameList(figurePrefix(_story->level)),
            [this] { completeLoading(); });
    });
}

void StoryModel::completeLoading() {
    // The story is tested first, since init() also comes here without one. The button then shows
    // only if the story's opening script has been completed before.
    _skipButton->setVisible(_story && checkComplete(_story->opening));
    dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
    dispatch(SceneChangeEvent(SceneChangeEvent::COMPLETE, SceneConst::STORY));
}

void StoryModel::dispose(platform::DisplayObjectContainer& root) {
    // There is no button if init() has not run since the last dispose.
    if (_skipButton) root.removeChild(*_skipButton);
    _skipButton.reset();
    disposeTextures();
}

bool StoryModel::checkComplete(const std::string& id) const {
    return inject<common::tutorial::models::TutorialModel>().checkComplete(id);
}

void StoryModel::completeClosingMessage() {
    // The closing script and the skip button can both end the episode; only the first counts.
    if (_ended) return;
    _ended = true;
    // Without a story, or with the experience not yet filled, there is nothing to grant and the
    // player goes straight home.
    if (_story && inject<::models::UserModel>().isPlayerExpFilled()) {
        grantFirstClear();
    } else {
        dispatch(SceneChangeEvent(SceneChangeEvent::START, SceneConst::HOME));
    }
}

// Relies on the caller having checked _story. The order matters: the level is raised before
// anything that reads it, and the save follows the changes it is meant to keep.
void StoryModel::grantFirstClear() {
    auto& user = inject<::models::UserModel>();
    unlockStory(_story->id);
    user.addLevel();
    inject<home::models::HomeModel>().changeField();
    // This completion is the one completeLoading() asks about, so a later visit to the same story
    // can show the skip button.
    dispatch(TutorialEvent(TutorialEvent::COMPLETE, _story->opening));
    dispatch(popup::book::events::BookRegisterEvent(popup::book::events::BookRegisterEvent::ENEMY,
                                                    _story->boss, 1, true));
    using common::achievement::events::AchievementCountEvent;
    dispatch(AchievementCountEvent(AchievementCountEvent::CAPTURE, 1, true));
    dispatch(home::events::HomeEvent(home::events::HomeEvent::RESET_ENEMY));
    const auto* boss = inject<::models::MonsterDataModel>().getDataById(_story->boss);
    // The book entry above is made for every boss, but only one with a positive capture value is
    // also registered in the cage.
    if (boss && boss->capture > 0) {
        dispatch(scenes::cage::events::CageMonsterEvent(scenes::cage::events::CageMonsterEvent::REGISTER,
                                                        _story->boss, 1, false));
    }
    // Must follow addLevel(), because it goes by the level just reached.
    readyNextNarrative();
    // The level-up is paid for: keep it even if the game is killed on the result screen.
    dispatch(::events::GameDataEvent(::events::GameDataEvent::SAVE));
    dispatch(events::StoryResultEvent(events::StoryResultEvent::SHOW));
}

// Reaching level 11 readies the interlude and reaching level 1 readies the ending's opening
// script; any other level, such as 12, readies nothing.
void StoryModel::readyNextNarrative() {
    const int level = inject<::models::UserModel>().playerLevel();
    if (level == INTERLUDE_LEVEL) {
        dispatch(TutorialEvent(TutorialEvent::READY, INTERLUDE_SCRIPT));
    } else if (level == 1) {
        if (const auto* ending = inject<::models::StoryDataModel>().getDataById(ENDING_STORY)) {
            dispatch(TutorialEvent(TutorialEvent::READY, ending->opening));
        } else {
            Logger::error("story: there is no story ending");
        }
    }
}

// The interlude is asked about first and so wins if both scripts are ready. With neither ready, or
// no ending in the data, the way leads home.
std::string StoryModel::nextSceneName() const {
    const auto& tutorial = inject<common::tutorial::models::TutorialModel>();
    if (tutorial.checkReady(INTERLUDE_SCRIPT)) return SceneConst::INTERLUDE;
    const auto* ending = inject<::models::StoryDataModel>().getDataById(ENDING_STORY);
    if (ending && tutorial.checkReady(ending->opening)) {
        // A completed epilogue sends the player home even while the ending's script still counts
        // as ready, so the ending is not shown again.
        return tutorial.checkComplete(EPILOGUE_SCRIPT) ? SceneConst::HOME : SceneConst::ENDING;
    }
    return SceneConst::HOME;
}

}  // namespace scenes::story::models
