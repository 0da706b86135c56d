/*
 * Maps linear progress to eased progress, one formula per curve. The polynomial Out curves use u,
 * the progress still to go, to run their In curve backwards.
 */
#include "platform/time/Ease.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {
// Four parabolas that meet at height 1; the later three dip to 0.75, 0.9375 and 0.984375.
double bounceOut(double t) {
    constexpr double strength = 7.5625;
    constexpr double span = 2.75;
    if (t < 1 / span) return strength * t * t;
    if (t < 2 / span) {
        t -= 1.5 / span;
        return strength * t * t + 0.75;
    }
    if (t < 2.5 / span) {
        t -= 2.25 / span;
        return strength * t * t + 0.9375;
    }
    t -= 2.625 / span;
    return strength * t * t + 0.984375;
}
}  // namespace

double applyEase(Ease ease, double t) {
    using std::numbers::pi;
    const double u = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::SineIn:
            return 1 - std::cos(t * pi / 2);
        case Ease::SineOut:
            return std::sin(t * pi / 2);
        case Ease::SineInOut:
            return (1 - std::cos(pi * t)) / 2;
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return 1 - u * u;
        case Ease::QuadInOut:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump.
            return t < 0.5 ? 2 * t * t : 1 - 2 * u * u;
        case Ease::CubicIn:
            return t * t * t;
        case Ease::CubicOut:
            return 1 - u * u * u;
        case Ease::QuartIn:
            return t * t * t * t;
        case Ease::BackIn: {
            // A short pull back below 0 before the rush to 1.
            constexpr double overshoot = 1.70158;
            // Below 0 until t is about 0.63 (1.70158 / 2.70158).
            return (overshoot + 1) * t * t * t - overshoot * t * t;
        }
        case Ease::BounceOut:
            return bounceOut(t);
    }
    // Reached only by a value outside the enum, since Default equals Linear.
    return t;
}

}  // namespace platform
