/*
 * Plays a 20-tick effect and then ends it: initialize sets the fixed pose and builds one timeline
 * in which the blinking and the movement run side by side. The base's initialize runs first, and
 * the pivot, rotation and opacity are set on top of it.
 */
#include "scenes/adventure/models/data/MaxPowerEffect.h"

#include "platform/time/TimelineBuilder.h"

namespace scenes::adventure::models::data {

namespace {
const std::string FRAME1 = "maxpower_1";
const std::string FRAME2 = "maxpower_2";
}  // namespace

// The full-power flash: a blinking streak that falls onto the hero, then swells and fades.
void MaxPowerEffect::initialize(int id, platform::Point position, platform::Point scale) {
    Effect::initialize(id, position, scale);
    using namespace platform;
    _pivot = {499, 75};
    _rotation = 90;
    setAlpha(1);
    _tween =
        TimelineBuilder()
            .parallel([this](TimelineBuilder& b) {
                // Five rounds of 2 + 2 ticks last 20, as long as the fall and the swelling of 10 +
                // 10 beside them, so the blinking stops as the effect dies.
                b.loop(5, [this](TimelineBuilder& l) {
                    l.wait(Duration::ticks(2)).call([this] { setAnime(FRAME2); });
                    l.wait(Duration::ticks(2)).call([this] { setAnime(FRAME1); });
                });
                b.serial([this](TimelineBuilder& s) {
                    s.tween(Duration::ticks(10), {to(TweenProperty::of(_position.y), 620)}, Ease::QuartIn)
                        .tween(Duration::ticks(10),
                               {to(TweenProperty::of(_scale.x), 4), to(TweenProperty::of(_scale.y), 4),
                                to(TweenProperty::of(_alpha), 0)})
                        .call([this] { killMe(); });
                });
            })
            .build();
    setAnime(FRAME1);
}

}  // namespace scenes::adventure::models::data
