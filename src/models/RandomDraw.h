#pragma once

#include <cstdint>

#include "platform/time/Random.h"

namespace framework {
class Actor;
}

namespace models {

// The random source of a model's draws: the context's one model stream (so a seed replays every draw),
// unless a source is handed over explicitly, as a model used on its own has no context to ask.
class RandomDraw {
  public:
    explicit RandomDraw(const framework::Actor& owner) : _owner(owner) {}

    void use(platform::RandomSource& source) { _source = &source; }

    // An index from 0 to n - 1: floor(n × u) for u uniform in [0, 1); 0 when n is 0 or less.
    std::int64_t index(std::int64_t n);

  private:
    platform::RandomSource& source();

    const framework::Actor& _owner;
    platform::RandomSource* _source = nullptr;
};

}  // namespace models
