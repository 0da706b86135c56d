/*
 * Eases a number over time: advance adds the seconds to a running total capped at the length, then
 * derives the value from that total.
 */
#include "platform/time/ValueTween.h"

#include <algorithm>

namespace platform {

// A length of zero or less starts finished, at the end value.
ValueTween::ValueTween(double from, double to, double seconds, Ease ease)
    : _from(from),
      _to(to),
      _length(seconds > 0 ? seconds : 0),
      _ease(ease),
      _value(_length > 0 ? from : to) {}

double ValueTween::advance(double seconds) {
    if (finished()) return _value;
    _elapsed = std::min(_elapsed + std::max(seconds, 0.0), _length);
    _value = finished() ? _to : _from + (_to - _from) * applyEase(_ease, _elapsed / _length);
    return _value;
}

}  // namespace platform
