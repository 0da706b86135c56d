#pragma once

#include <cstdint>
#include <random>

namespace platform {

// A stream of random numbers uniform in [0, 1); injected wherever the game draws, so tests can seed it.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// The same sequence for the same seed, on every machine.
class Random final : public RandomSource {
  public:
    explicit Random(std::uint64_t seed) : _engine(seed) {}
    double next() override;

  private:
    std::mt19937_64 _engine;
};

// The second stream, for looks only (the field's shake): drawing from it never moves the model stream,
// so timers on the wall clock cannot change what the game's rules draw.
class CosmeticRandom final : public RandomSource {
  public:
    explicit CosmeticRandom(std::uint64_t seed) : _stream(seed) {}
    double next() override { return _stream.next(); }

  private:
    Random _stream;
};

}  // namespace platform
