/*
 * Opens the scene's two kinds of content: the field once at the start, and a talk window each time
 * the model announces a talk. It first checks that the selected story has a cage that can evolve,
 * and otherwise asks for the home scene. When the scene is removed, it announces the end with
 * FINALIZE.
 */
#include "scenes/evolution/views/EvolutionMediator.h"

#include "Logger.h"
#include "common/indicator/events/IndicatorEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "models/data/StoryData.h"
#include "scenes/evolution/events/EvolutionEvent.h"
#include "scenes/evolution/events/EvolutionTalkEvent.h"
#include "scenes/evolution/models/EvolutionModel.h"

namespace scenes::evolution::views {

using common::tutorial::events::TutorialEvent;
using models::EvolutionModel;

void EvolutionMediator::onRegister() {
    using common::indicator::events::IndicatorEvent;
    dispatch(IndicatorEvent(IndicatorEvent::COMPLETE));
    const auto* story = inject<EvolutionModel>().story();
    // A boss of "cage03" has the evolved form "" and ends up here too. Returning before the field
    // is built means that the field's mediator can use the story without checking it.
    if (!story || EvolutionModel::evolvedForm(story->boss).empty()) {
        // Without a cage that can evolve there is nothing to play: the scene goes straight home.
        Logger::error(story
                          ? "evolution: the story " + story->id + " has no cage that evolves: " + story->boss
                          : "evolution: no story is selected");
        using core::scene::events::SceneChangeEvent;
        dispatch(SceneChangeEvent(SceneChangeEvent::START, core::scene::SceneConst::HOME));
        return;
    }
    // The closing talk starts only after the sparkle animation, so the flag is set by the time its
    // window picks the cage form.
    addContextListener<TutorialEvent>(TutorialEvent::COMPLETE, [this](const TutorialEvent& e) {
        if (EvolutionModel::endsFirstTalk(e.id())) _isEvolve = true;
    });
    addContextListener(events::EvolutionTalkEvent::START, [this](const framework::Event&) {
        const std::string& boss = inject<EvolutionModel>().story()->boss;
        view().startTalkPhase(_isEvolve ? EvolutionModel::evolvedForm(boss) : boss);
    });
    // Comes after the listeners are in place, so that no talk start from the field is missed.
    view().startFieldPhase(story->area, story->boss);
    using core::sound::events::SoundPlayEvent;
    dispatch(SoundPlayEvent(SoundPlayEvent::BGM, "bgm002"));
}

void EvolutionMediator::onRemove() {
    dispatch(events::EvolutionEvent(events::EvolutionEvent::FINALIZE));
}

}  // namespace scenes::evolution::views
