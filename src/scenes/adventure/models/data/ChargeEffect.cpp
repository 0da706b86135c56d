/*
 * Builds one effect's animation as a single timeline that writes straight into the object's
 * position, scale, alpha and frame. Two tracks run side by side, the flicker between two pictures
 * and the movement, and it is the movement that ends the effect. Effect::update steps the
 * timeline, and the field list takes the object out once killMe has cleared its alive flag.
 */
#include "scenes/adventure/models/data/ChargeEffect.h"

#include "platform/time/TimelineBuilder.h"

namespace scenes::adventure::models::data {

namespace {
// Effect keeps only the address of a frame name, so these need static lifetime; a temporary string
// would leave anime() with a dangling pointer.
const std::string DOWN1 = "powerup_down1";
const std::string DOWN2 = "powerup_down2";
}  // namespace

// The hero's power gathering: a flickering glow that fades in while it shrinks and drifts up to the
// left, then jumps above the hero and swells until it goes.
void ChargeEffect::initialize(int id, platform::Point position, platform::Point scale) {
    Effect::initialize(id, position, scale);
    using namespace platform;
    _pivot = {103, 104};
    _rotation = 0;
    setAlpha(0);
    const auto x = TweenProperty::of(_position.x);
    const auto y = TweenProperty::of(_position.y);
    const auto scaleX = TweenProperty::of(_scale.x);
    const auto scaleY = TweenProperty::of(_scale.y);
    _tween = TimelineBuilder()
                 .parallel([&](TimelineBuilder& b) {
                     // Ten rounds of two ticks last 20 ticks, while the movement takes 10 + 9 + 10
                     // = 29, so the final swelling is mostly shown on DOWN1 without flicker.
                     b.loop(10, [this](TimelineBuilder& l) {
                         l.wait(Duration::ticks(1)).call([this] { setAnime(DOWN2); });
                         l.wait(Duration::ticks(1)).call([this] { setAnime(DOWN1); });
                     });
                     b.serial([&](TimelineBuilder& s) {
                         s.parallel([&](TimelineBuilder& p) {
                              p.tween(Duration::ticks(10),
                                      {to(TweenProperty::of(_alpha), 1), to(scaleX, 0.5), to(scaleY, 0.5)});
                              p.tween(Duration::ticks(10), {to(x, 460)}, Ease::SineOut);
                          })
                             .parallel([&](TimelineBuilder& p) {
                                 p.tween(Duration::ticks(9), {to(x, 380)});
                                 p.tween(Duration::ticks(9), {to(y, 340)}, Ease::SineOut);
                             })
                             .call([this] {
                                 _position = {334, 260};
                             })
                             .tween(Duration::ticks(10), {to(scaleX, 2), to(scaleY, 2)})
                             .call([this] { killMe(); });
                     });
                 })
                 .build();
    // Gives the effect a picture from the start, since the loop sets its first frame only after a
    // wait.
    setAnime(DOWN1);
}

}  // namespace scenes::adventure::models::data
