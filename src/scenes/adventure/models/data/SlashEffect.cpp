/*
 * Builds one timeline that switches the pictures and doubles the scale side by side, and ends the
 * effect through killMe after the last picture. The first picture is set directly, so it needs no
 * step to appear.
 */
#include "scenes/adventure/models/data/SlashEffect.h"

#include "platform/time/TimelineBuilder.h"

namespace scenes::adventure::models::data {

namespace {
const std::string FRAMES[] = {"zuba_01", "zuba_02", "zuba_03", "zuba_04"};
}

// A cut that flashes through four pictures in 0.2 s while it grows, keeping its mirroring.
void SlashEffect::initialize(int id, platform::Point position, platform::Point scale) {
    Effect::initialize(id, position, scale);
    using namespace platform;
    _pivot = {0, 30};
    _rotation = 0;
    setAlpha(1);
    _tween = TimelineBuilder()
                 .parallel([this](TimelineBuilder& b) {
                     b.serial([this](TimelineBuilder& s) {
                         for (int frame = 1; frame < 4; ++frame) {
                             // The frame number is captured by value because the callback runs
                             // after the loop has ended.
                             s.wait(Duration::seconds(0.05)).call([this, frame] { setAnime(FRAMES[frame]); });
                         }
                         s.wait(Duration::seconds(0.05)).call([this] { killMe(); });
                     });
                     // Doubling the current scale keeps its sign, so an x of -4 goes to -8.
                     b.tween(Duration::ticks(16), {to(TweenProperty::of(_scale.x), 2 * _scale.x),
                                                   to(TweenProperty::of(_scale.y), 2 * _scale.y)});
                 })
                 .build();
    setAnime(FRAMES[0]);
}

}  // namespace scenes::adventure::models::data
