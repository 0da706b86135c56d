#pragma once

namespace platform {

// Easing curves of the tweens. A tween that names none uses Default.
enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    QuartIn,
    BackIn,
    BounceOut,
    Default = Linear,
};

// The eased progress for a linear progress t in [0, 1]; every curve starts at 0 and ends at 1.
double applyEase(Ease ease, double t);

}  // namespace platform
