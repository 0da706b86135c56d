/*
 * Leads the episode from one stage to the next by answering events. The field's START events
 * launch the opening and closing scripts, and the end of each script comes back as the COMPLETE of
 * its stage, on which the fight or the episode's end depends. SHOW brings the result after a short
 * delay. Where a story, boss or script row is lacking, the matching step is passed over so that
 * the game does not get stuck.
 */
#include "scenes/story/views/StoryMediator.h"

#include "Logger.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "common/tutorial/events/TutorialResponseEvent.h"
#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "models/MonsterDataModel.h"
#include "models/TutorialDataModel.h"
#include "models/data/StoryData.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/story/events/StoryClosingEvent.h"
#include "scenes/story/events/StoryEvent.h"
#include "scenes/story/events/StoryOpeningEvent.h"
#include "scenes/story/events/StoryResultEvent.h"
#include "scenes/story/models/StoryModel.h"
#include "scenes/story/views/StoryResultView.h"

namespace scenes::story::views {

namespace {

using common::tutorial::events::TutorialResponseEvent;
using events::StoryClosingEvent;
using events::StoryOpeningEvent;

constexpr std::int64_t RESULT_DELAY_MS = 500;

}  // namespace

void StoryMediator::onRegister() {
    addContextListener<TutorialResponseEvent>(
        TutorialResponseEvent::COMPLETE,
        [this](const TutorialResponseEvent& e) { onScriptComplete(e.id()); });
    addContextListener(StoryOpeningEvent::START, [this](const framework::Event&) {
        startScript(inject<models::StoryModel>().story()->opening,
                    StoryOpeningEvent(StoryOpeningEvent::COMPLETE));
    });
    addContextListener(StoryClosingEvent::START, [this](const framework::Event&) {
        startScript(inject<models::StoryModel>().story()->closing,
                    StoryClosingEvent(StoryClosingEvent::COMPLETE));
    });
    addContextListener(events::StoryResultEvent::SHOW, [this](const framework::Event&) {
        _resultDelay = inject<platform::TimerScheduler>().after(RESULT_DELAY_MS, [this] { showResult(); });
    });

    // The script listeners use the selected story without a check, so a scene without one turns
    // home here, before the field phase can start.
    const auto* story = inject<models::StoryModel>().story();
    if (!story) {
        using core::scene::events::SceneChangeEvent;
        dispatch(SceneChangeEvent(SceneChangeEvent::START, core::scene::SceneConst::HOME));
        return;
    }
    _boss = inject<::models::MonsterDataModel>().getDataById(story->boss);
    if (_boss) {
        view().startFieldPhase(*story, *_boss);
    } else {
        // Without its boss the fight cannot be staged; the episode ends as if it had been played.
        Logger::error("story: there is no boss " + story->boss + " of the story " + story->id);
    }
    using common::indicator::events::IndicatorEvent;
    dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
    using core::sound::events::SoundPlayEvent;
    dispatch(SoundPlayEvent(SoundPlayEvent::BGM, "bgm002"));
    // Comes last, after the indicator has been told that loading is over, since it ends the
    // episode at once.
    if (!_boss) dispatch(StoryClosingEvent(StoryClosingEvent::COMPLETE));
}

// The finished event is used only when the row is missing: without an opening row, its COMPLETE
// goes out immediately and the fight starts with no talk before it. A script that does run reports
// its end through onScriptComplete.
void StoryMediator::startScript(const std::string& id, const framework::Event& finished) {
    if (!inject<::models::TutorialDataModel>().getDataById(id)) {
        Logger::error("story: there is no script line " + id);
        dispatch(finished);
        return;
    }
    using common::tutorial::events::TutorialEvent;
    dispatch(TutorialEvent(TutorialEvent::START, id, true));
}

// Scripts with other ids are ignored. An id that is both opening and closing counts as the
// opening, as that is tested first.
void StoryMediator::onScriptComplete(const std::string& id) {
    const auto& story = *inject<models::StoryModel>().story();
    if (id == story.opening) {
        dispatch(StoryOpeningEvent(StoryOpeningEvent::COMPLETE));
    } else if (id == story.closing) {
        dispatch(StoryClosingEvent(StoryClosingEvent::COMPLETE));
    }
}

void StoryMediator::showResult() {
    if (!_boss) {
        // No picture of the boss to show: go on as the result's Next would.
        using core::scene::events::SceneChangeEvent;
        dispatch(SceneChangeEvent(SceneChangeEvent::START, inject<models::StoryModel>().nextSceneName()));
        return;
    }
    auto result = std::make_shared<StoryResultView>(*_boss, inject<models::StoryModel>().story()->area);
    // The middle of the 640 by 960 screen; the view is added fully transparent.
    result->setPosition(320, 480);
    result->setScale(1.5f);
    result->setAlpha(0);
    view().addChild(result);
}

// Cancelling the delay keeps showResult from running on a removed mediator when the scene ends
// within those 500 ms.
void StoryMediator::onRemove() {
    _resultDelay.cancel();
    dispatch(events::StoryEvent(events::StoryEvent::FINALIZE));
}

}  // namespace scenes::story::views
