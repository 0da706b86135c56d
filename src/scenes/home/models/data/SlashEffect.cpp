/*
 * Plays the slash on a tick timeline with two parallel branches, one switching frames and the
 * other growing the sprite. The frame branch also ends the effect, so the growth has no part in
 * its lifetime.
 */
#include "scenes/home/models/data/SlashEffect.h"

#include "platform/time/TimelineBuilder.h"

namespace scenes::home::models::data {

void SlashEffect::initialize(int id, const platform::Point& position, const platform::Point& scale) {
    using platform::Duration;
    using platform::TweenProperty;
    Effect::initialize(id, position, scale);
    _pivot = {0, 30};
    _rotation = 0;
    setAlpha(ALPHA_SHOWN);
    setAnime("zuba_01");
    constexpr double FRAME_S = 0.05;
    _tween = platform::TimelineBuilder(platform::TimeBase::Ticks)
                 .parallel([this](platform::TimelineBuilder& branches) {
                     branches.serial([this](platform::TimelineBuilder& frames) {
                         // The waits add up: frames change at 0.05, 0.10 and 0.15 s, and the
                         // effect ends at 0.20 s.
                         frames.wait(Duration::seconds(FRAME_S)).call([this] { setAnime("zuba_02"); });
                         frames.wait(Duration::seconds(FRAME_S)).call([this] { setAnime("zuba_03"); });
                         frames.wait(Duration::seconds(FRAME_S)).call([this] { setAnime("zuba_04"); });
                         frames.wait(Duration::seconds(FRAME_S)).call([this] { killMe(); });
                     });
                     // The targets are computed once, while the timeline is built: a scale of 3
                     // then gives 6, and a negative x stays mirrored.
                     branches.tween(Duration::ticks(16), {to(TweenProperty::of(_scale.x), 2 * _scale.x),
                                                          to(TweenProperty::of(_scale.y), 2 * _scale.y)});
                 })
                 .build();
}

}  // namespace scenes::home::models::data
