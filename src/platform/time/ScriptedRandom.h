#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/time/Random.h"

namespace platform {

// For tests: gives the listed values in turn, starting again from the first after the last.
class ScriptedRandom final : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<double> values) : _values(std::move(values)) {}
    double next() override {
        if (_values.empty()) return 0;
        const double value = _values[_next];
        _next = (_next + 1) % _values.size();
        return value;
    }

  private:
    std::vector<double> _values;
    std::size_t _next = 0;
};

}  // namespace platform
