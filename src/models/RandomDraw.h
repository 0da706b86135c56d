#pragma once

#include <cstdint>

#include "platform/time/Random.h"

namespace models {

// The random source of a model's draws: its own seeded stream until the context hands it a shared one.
class RandomDraw {
  public:
    RandomDraw();

    void use(platform::RandomSource& source) { _source = &source; }

    // An index from 0 to n - 1: floor(n × u) for u uniform in [0, 1); 0 when n is 0 or less.
    std::int64_t index(std::int64_t n);

  private:
    platform::Random _own;
    platform::RandomSource* _source;
};

}  // namespace models
