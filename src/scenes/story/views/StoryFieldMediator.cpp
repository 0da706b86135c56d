/*
 * Drives the field view through timelines that step on the game's update event until a pause. The
 * run-in leads into the camera pan, which ends by sending the opening's START; the fight waits for
 * the opening's COMPLETE and ends by sending the closing's START. One timeline member holds the
 * current phase, so starting a phase replaces the one before. Area changes run apart from it, on
 * the juggler.
 */
#include "scenes/story/views/StoryFieldMediator.h"

#include <numbers>

#include "common/tutorial/events/TutorialDisplayEvent.h"
#include "common/tutorial/events/TutorialEvent.h"
#include "core/sound/events/SoundPlayEvent.h"
#include "events/GameLoopEvent.h"
#include "models/data/TutorialData.h"
#include "platform/time/Juggler.h"
#include "platform/time/TimelineBuilder.h"
#include "scenes/story/events/StoryAreaChangeEvent.h"
#include "scenes/story/events/StoryClosingEvent.h"
#include "scenes/story/events/StoryFieldEvent.h"
#include "scenes/story/events/StoryOpeningEvent.h"
#include "scenes/story/models/AreaLine.h"

namespace scenes::story::views {

namespace {

using core::sound::events::SoundPlayEvent;
using platform::Duration;
using platform::Ease;
using platform::TimelineBuilder;
using platform::TweenProperty;

constexpr float CENTRE_X = 320;
const char* const SLASH_FRAMES[] = {"zuba_01", "zuba_02", "zuba_03", "zuba_04"};

TweenProperty xOf(const platform::SliceImagePtr& image) {
    return TweenProperty::of(std::shared_ptr<platform::DisplayObject>(image), &platform::DisplayObject::x,
                             &platform::DisplayObject::setX);
}
TweenProperty yOf(const platform::SliceImagePtr& image) {
    return TweenProperty::of(std::shared_ptr<platform::DisplayObject>(image), &platform::DisplayObject::y,
                             &platform::DisplayObject::setY);
}

}  // namespace

void StoryFieldMediator::onRegister() {
    addContextListener(::events::GameLoopEvent::UPDATE, [this](const framework::Event&) {
        // A pause holds back this timeline only; an area fade, which the juggler runs, goes on.
        // Nothing here clears the flag, so the freeze lasts as long as the mediator.
        if (!_paused) _timeline.step();
    });
    addContextListener(events::StoryFieldEvent::PAUSE, [this](const framework::Event&) { _paused = true; });
    addContextListener(events::StoryOpeningEvent::COMPLETE,
                       [this](const framework::Event&) { startFight(); });
    addContextListener<events::StoryAreaChangeEvent>(
        events::StoryAreaChangeEvent::START,
        [this](const events::StoryAreaChangeEvent& e) { changeArea(e.data()); });
    dispatch(SoundPlayEvent(SoundPlayEvent::BGM, "bgm002"));
    startRunIn();
}

// Three stretches follow one another, of 60, 160 and 60 ticks. The tracks inside a stretch are cut
// to the same length: in the second, 16 * 10 ticks of run frames match 60 + 40 + 60 ticks of the
// hero's track. Change one track and the others of its stretch need the same total.
void StoryFieldMediator::startRunIn() {
    StoryFieldView* const field = &view();
    auto cover = std::static_pointer_cast<platform::DisplayObject>(field->cover());
    _timeline =
        TimelineBuilder()
            .parallel([&](TimelineBuilder& b) {
                b.tween(Duration::ticks(60),
                        {platform::to(TweenProperty::of(cover, &platform::DisplayObject::alpha,
                                                        &platform::DisplayObject::setAlpha),
                                      0)});
                b.during(Duration::ticks(60), [field](double) { field->scrollBackGround(2); });
            })
            .parallel([&](TimelineBuilder& b) {
                b.during(Duration::ticks(160), [field](double) { field->scrollBackGround(2); });
                b.loop(16, [&](TimelineBuilder& l) {
                    l.wait(Duration::ticks(10)).call([field] { field->changeAnime(); });
                });
                b.serial([&](TimelineBuilder& s) {
                    // The hero comes in from 740, beyond the right edge, overshoots the centre to
                    // 240 and drops back to 320.
                    s.tween(Duration::ticks(60), {platform::to(xOf(field->player()), 240)}, Ease::SineOut)
                        .tween(Duration::ticks(40), {platform::to(xOf(field->player()), CENTRE_X)},
                               Ease::SineInOut)
                        .wait(Duration::ticks(60));
                });
            })
            .parallel([&](TimelineBuilder& b) {
                b.during(Duration::ticks(60), [field](double progress) {
                    // The scroll runs out evenly: speed 2 at the start, 1 halfway, 0 at the end.
                    field->scrollBackGround(static_cast<float>(2 * (1 - progress)));
                });
                b.loop(4, [&](TimelineBuilder& l) {
                    l.wait(Duration::ticks(15)).call([field] { field->changeAnime(); });
                });
            })
            .onComplete([this] { startCameraPan(); })
            .build();
}

// At one call per tick the pan adds up to 100 * 2 = 200: the hero goes from 320 to 520 and the
// boss from -120 to 80, into sight before the opening script starts.
void StoryFieldMediator::startCameraPan() {
    StoryFieldView* const field = &view();
    _timeline = TimelineBuilder()
                    .wait(Duration::seconds(1))
                    .during(Duration::ticks(100), [field](double) { field->scrollCamera(2); })
                    .wait(Duration::seconds(0.5))
                    .call([this] { dispatch(events::StoryOpeningEvent(events::StoryOpeningEvent::START)); })
                    .build();
}

// The tracks share one beat: three rounds of 40 ticks (20 in, 20 back) and a last approach of 20
// make 140. The lambdas that take a builder run before build() returns and may capture locals by
// reference; those given to call() and during() run later, so they capture the view pointer and
// the frame name by value.
void StoryFieldMediator::startFight() {
    StoryFieldView* const field = &view();
    const auto& hero = field->player();
    const auto& boss = field->enemy();
    auto slashFrames = [field](TimelineBuilder& s) {
        s.call([field] {
            field->changeEffectAnime(SLASH_FRAMES[0]);
            field->showEffect();
        });
        for (int i = 1; i < 4; ++i) {
            const char* frame = SLASH_FRAMES[i];
            s.wait(Duration::ticks(3)).call([field, frame] { field->changeEffectAnime(frame); });
        }
        s.wait(Duration::ticks(3)).call([field] { field->hideEffect(); });
    };
    // The attack frames fall on ticks 10, 15 and 20 of the hero's 20-tick approach, so the last
    // one appears as he reaches 340.
    auto strike = [&, this](TimelineBuilder& s) {
        s.parallel([&, this](TimelineBuilder& p) {
            p.tween(Duration::ticks(20), {platform::to(xOf(hero), CENTRE_X + 20)}, Ease::QuadIn);
            p.serial([&, this](TimelineBuilder& frames) {
                frames.wait(Duration::ticks(10))
                    .call([field] { field->changePlayerAnime("chara_101_attack11"); })
                    .wait(Duration::ticks(5))
                    .call([field, this] {
                        field->changePlayerAnime("chara_101_attack12");
                        dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se04_slash"));
                    })
                    .wait(Duration::ticks(5))
                    .call([field] { field->changePlayerAnime("chara_101_attack13"); });
            });
        });
    };
    _timeline =
        TimelineBuilder()
            .parallel([&](TimelineBuilder& b) {
                b.during(Duration::ticks(140), [field](double) { field->scrollBackGround(2); });
                // Before the hero's track, so that a strike frame wins over a run frame of the same tick.
                b.loop(7, [&](TimelineBuilder& l) {
                    l.wait(Duration::ticks(20)).call([field] { field->changeAnime(); });
                });
                b.serial([&](TimelineBuilder& s) {
                    s.loop(3, [&](TimelineBuilder& round) {
                        strike(round);
                        round.tween(Duration::ticks(20), {platform::to(xOf(hero), CENTRE_X + 120)},
                                    Ease::QuadOut);
                    });
                    strike(s);
                });
                // A round waits out the approach, shows four frames of 3 ticks and rests for 8: 20
                // + 12 + 8 = 40, in step with the other tracks. The fourth strike has no slash
                // here; its slash plays in the next stretch, over the boss's fall.
                b.loop(3, [&](TimelineBuilder& round) {
                    round.wait(Duration::ticks(20));
                    slashFrames(round);
                    round.wait(Duration::ticks(8));
                });
                b.serial([&](TimelineBuilder& s) {
                    s.loop(3, [&](TimelineBuilder& round) {
                        round
                            .tween(Duration::ticks(20), {platform::to(xOf(boss), CENTRE_X - 20)},
                                   Ease::QuadIn)
                            .tween(Duration::ticks(20), {platform::to(xOf(boss), CENTRE_X - 120)},
                                   Ease::QuadOut);
                    });
                    s.tween(Duration::ticks(20), {platform::to(xOf(boss), CENTRE_X - 20)}, Ease::QuadIn);
                });
            })
            .call([field, this] {
                // The pivot has to move before the rotation below begins, or the boss would swing
                // round its foot.
                field->switchPivotToCenter();
                dispatch(SoundPlayEvent(SoundPlayEvent::SE, "se06_death_boss"));
            })
            .parallel([&](TimelineBuilder& b) {
                // -4 pi is two full turns, made while the boss flies out past the left edge.
                b.tween(Duration::ticks(30),
                        {platform::to(TweenProperty::of(std::shared_ptr<platform::DisplayObject>(boss),
                                                        &platform::DisplayObject::rotation,
                                                        &platform::DisplayObject::setRotation),
                                      -4 * std::numbers::pi)});
                b.tween(Duration::ticks(30), {platform::to(xOf(boss), -160)});
                b.tween(Duration::ticks(30), {platform::to(yOf(boss), 400)}, Ease::QuadOut);
                b.serial(slashFrames);
            })
            .wait(Duration::ticks(10))
            .call([this] { dispatch(events::StoryClosingEvent(events::StoryClosingEvent::START)); })
            .build();
}

void StoryFieldMediator::changeArea(const ::models::data::TutorialData& line) {
    const models::AreaLine area = models::AreaLine::parse(line.message);
    // Copied, because the callback runs after both fades and the loading, when the reference to
    // the row may no longer hold.
    const std::string next = line.value;
    view().changeArea(
        area.region, area.fadeOutMs, area.fadeInMs, inject<platform::Juggler>(),
        [this, next] {
            using common::tutorial::events::TutorialDisplayEvent;
            using common::tutorial::events::TutorialEvent;
            // Sent only once the fade back is over; when the atlas fails to load, neither event
            // goes out from here.
            dispatch(TutorialEvent(TutorialEvent::NEXT, next));
            dispatch(TutorialDisplayEvent(TutorialDisplayEvent::SHOW));
        },
        [this] { textureLoadFailed(); });
}

// The timeline's steps use a raw pointer to the view, so they are stopped before the view is
// disposed of. Disposing then stops an area fade, whose callback uses this mediator.
void StoryFieldMediator::onRemove() {
    _timeline.kill();
    view().dispose();
}

}  // namespace scenes::story::views
