#pragma once

#include "platform/time/Ease.h"

namespace platform {

// One value moving from a start to an end over some seconds, advanced by hand (sound fades).
class ValueTween {
  public:
    ValueTween() = default;
    ValueTween(double from, double to, double seconds, Ease ease = Ease::Default);

    // Moves on by the given seconds and returns the new value.
    double advance(double seconds);
    double value() const { return _value; }
    bool finished() const { return _elapsed >= _length; }

  private:
    double _from = 0;
    double _to = 0;
    double _length = 0;
    Ease _ease = Ease::Default;
    double _elapsed = 0;
    double _value = 0;
};

}  // namespace platform
