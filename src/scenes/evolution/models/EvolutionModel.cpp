/*
 * Holds the selected story and walks its talks line by line. A talk starts from a line id, each
 * line's value names the next one, and each step goes out as an event, on which the listeners read
 * the current line back from here. A talk's end is reported as a tutorial completion id built from
 * the cage's name and a suffix, so the first talk can be told from the second. The story has to be
 * selected before init, because its area names the backdrop atlas to load.
 */
#include "scenes/evolution/models/EvolutionModel.h"

#include "Logger.h"
#include "common/footer/events/FooterEvent.h"
#include "common/header/events/HeaderEvent.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "models/StoryDataModel.h"
#include "models/TutorialDataModel.h"
#include "models/data/StoryData.h"
#include "scenes/evolution/events/EvolutionTalkEvent.h"

namespace scenes::evolution::models {

namespace {

using common::indicator::events::IndicatorEvent;
using events::EvolutionTalkEvent;

const std::string FIRST_TALK_END = "_000";
const std::string SECOND_TALK_END = "_001";

// Matches only the two cages that evolvedForm can take further, so "cage03_000" ends no talk.
bool endsTalk(const std::string& id, const std::string& suffix) {
    return id == "cage01" + suffix || id == "cage02" + suffix;
}

}  // namespace

void EvolutionModel::selectStory(const std::string& code) {
    // An unknown code leaves no story selected, even if one was selected before.
    _story = inject<::models::StoryDataModel>().getDataById(code);
    if (!_story) Logger::error("evolution: there is no story " + code);
}

void EvolutionModel::init() {
    dispatch(common::header::events::HeaderEvent(common::header::events::HeaderEvent::HIDE));
    dispatch(common::footer::events::FooterEvent(common::footer::events::FooterEvent::HIDE));
    dispatch(IndicatorEvent(IndicatorEvent::START));
    auto complete = [this] {
        dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
        using core::scene::events::SceneChangeEvent;
        dispatch(SceneChangeEvent(SceneChangeEvent::COMPLETE, core::scene::SceneConst::EVOLUTION));
    };
    if (!_story) {
        // Nothing to load: the scene's view finds no story and goes home.
        complete();
        return;
    }
    _tutorialData = inject<::models::TutorialDataModel>().getDataById(_story->opening);
    initTextures({"adventure_" + _story->area, "chara", "story", "figure"}, complete);
}

void EvolutionModel::dispose() {
    disposeTextures();
}

void EvolutionModel::startTalkMessage(const std::string& id) {
    if (!_story) return;
    // Set before the lookup, because endTalk reports it when the line is missing. With the boss
    // "cage01" the opening id gives "cage01_000", and any other id gives "cage01_001".
    _talkEnd = _story->boss + (id == _story->opening ? FIRST_TALK_END : SECOND_TALK_END);
    _tutorialData = inject<::models::TutorialDataModel>().getDataById(id);
    if (!_tutorialData) {
        Logger::error("evolution: there is no talk line " + id + "; the talk ends");
        endTalk();
        return;
    }
    dispatch(EvolutionTalkEvent(EvolutionTalkEvent::START));
}

void EvolutionModel::progressTalkMessage() {
    // After a missing line nothing is current, so further requests stop here and the end is not
    // reported again.
    if (!_tutorialData) return;
    // Copied out because the pointer is replaced before the error message needs the id.
    const std::string next = _tutorialData->value;
    _tutorialData = inject<::models::TutorialDataModel>().getDataById(next);
    if (!_tutorialData) {
        Logger::error("evolution: there is no talk line " + next + "; the talk ends");
        endTalk();
        return;
    }
    dispatch(EvolutionTalkEvent(EvolutionTalkEvent::UPDATE));
}

void EvolutionModel::endTalk() {
    using common::tutorial::events::TutorialEvent;
    dispatch(TutorialEvent(TutorialEvent::COMPLETE, _talkEnd));
}

std::string EvolutionModel::evolvedForm(const std::string& form) {
    if (form == "cage01") return "cage02";
    if (form == "cage02") return "cage03";
    return "";
}

bool EvolutionModel::endsFirstTalk(const std::string& id) {
    return endsTalk(id, FIRST_TALK_END);
}

bool EvolutionModel::endsSecondTalk(const std::string& id) {
    return endsTalk(id, SECOND_TALK_END);
}

}  // namespace scenes::evolution::models
