/*
 * Runs the field's animations and ties them to the talks. The last step of each animation asks the
 * model to start a talk, and the completion id of that talk, arriving as a tutorial event, sets
 * off the next stage: the sparkle after the first talk, the way home after the second. All
 * animation goes through one timeline, which moves only when a game loop update steps it.
 */
#include "scenes/evolution/views/EvolutionFieldMediator.h"

#include "common/tutorial/events/TutorialEvent.h"
#include "common/util/DisplayTween.h"
#include "core/scene/SceneConst.h"
#include "core/scene/events/SceneChangeEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "events/GameLoopEvent.h"
#include "models/data/StoryData.h"
#include "platform/time/Random.h"
#include "platform/time/TimelineBuilder.h"
#include "scenes/evolution/models/EvolutionModel.h"

namespace scenes::evolution::views {

namespace {

using common::tutorial::events::TutorialEvent;
using common::util::alphaOf;
using platform::Duration;
using platform::TimelineBuilder;

// One shake round lasts 30 + 15 + 30 = 75 ticks. Two rounds after the 60 ticks of fading make 210
// ticks before the first talk opens.
constexpr int SHAKES = 2;
constexpr std::int64_t FADE_TICKS = 60;
constexpr std::int64_t SHAKE_TICKS = 15;
constexpr std::int64_t SHAKE_PAUSE_TICKS = 30;
constexpr std::int64_t WHITE_TICKS = 15;

}  // namespace

void EvolutionFieldMediator::onRegister() {
    addContextListener(::events::GameLoopEvent::UPDATE,
                       [this](const framework::Event&) { _timeline.step(); });
    addContextListener<TutorialEvent>(TutorialEvent::COMPLETE, [this](const TutorialEvent& e) {
        // Completion ids that belong to neither talk pass through without effect.
        if (models::EvolutionModel::endsFirstTalk(e.id())) {
            startSparkleCage();
        } else if (models::EvolutionModel::endsSecondTalk(e.id())) {
            leave();
        }
    });
    using core::sound::events::SoundPlayEvent;
    dispatch(SoundPlayEvent(SoundPlayEvent::BGM, "bgm002"));
    startOpeningAnimation();
}

void EvolutionFieldMediator::startOpeningAnimation() {
    // The timeline's callbacks run on later ticks, when this method has returned. They therefore
    // hold the view's pointer by value and refer to the injected random source, not to locals of
    // this call.
    EvolutionFieldView* const field = &view();
    auto& random = inject<platform::RandomSource>();
    _timeline = TimelineBuilder()
                    .tween(Duration::ticks(FADE_TICKS), {platform::to(alphaOf(field->cover()), 0)})
                    .loop(SHAKES,
                          [&](TimelineBuilder& round) {
                              round.wait(Duration::ticks(SHAKE_PAUSE_TICKS))
                                  .loop(SHAKE_TICKS,
                                        [&](TimelineBuilder& shake) {
                                            shake.wait(Duration::ticks(1)).call([field, &random] {
                                                field->shakeCage(random.next());
                                            });
                                        })
                                  .wait(Duration::ticks(SHAKE_PAUSE_TICKS));
                          })
                    .call([this] {
                        auto& model = inject<models::EvolutionModel>();
                        model.startTalkMessage(model.story()->opening);
                    })
                    .build();
}

void EvolutionFieldMediator::startSparkleCage() {
    EvolutionFieldView* const field = &view();
    // The opening animation has left the cover fully transparent, so its change of colour is not
    // seen. The cage is switched only once the cover is opaque, which hides the swap. Fading in,
    // holding the white and fading out take 60 + 15 + 60 = 135 ticks, then the closing talk
    // starts.
    field->lightenCover();
    _timeline = TimelineBuilder()
                    .tween(Duration::ticks(FADE_TICKS), {platform::to(alphaOf(field->cover()), 1)})
                    .call([field] { field->switchCage(); })
                    .wait(Duration::ticks(WHITE_TICKS))
                    .tween(Duration::ticks(FADE_TICKS), {platform::to(alphaOf(field->cover()), 0)})
                    .call([this] {
                        auto& model = inject<models::EvolutionModel>();
                        model.startTalkMessage(model.story()->closing);
                    })
                    .build();
}

void EvolutionFieldMediator::leave() {
    // The scene change may be under way already; it is asked for once.
    if (_leaving) return;
    _leaving = true;
    using core::scene::events::SceneChangeEvent;
    dispatch(SceneChangeEvent(SceneChangeEvent::START, core::scene::SceneConst::HOME));
}

void EvolutionFieldMediator::onRemove() {
    // Killed before the view is disposed of, because its pending steps still point at the view's
    // cover and cage.
    _timeline.kill();
    view().dispose();
}

}  // namespace scenes::evolution::views
