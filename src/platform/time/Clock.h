#pragma once

#include <cstdint>

namespace platform {

// Source of time for the whole program. The application owns one: the system clock in a windowed run,
// a manual clock in headless runs and tests, advanced by exactly 1/60 s per frame.
class Clock {
public:
    virtual ~Clock() = default;
    // Wall-clock time in milliseconds since the Unix epoch.
    virtual std::int64_t epochMs() const = 0;
    // Monotonic milliseconds since the clock was made.
    virtual std::int64_t monotonicMs() const = 0;
};

// A clock that moves only when told to; starts at the given epoch time.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t startEpochMs = 1'767'225'600'000) : _startEpochMs(startEpochMs) {}
    std::int64_t epochMs() const override { return _startEpochMs + _elapsedMicros / 1000; }
    std::int64_t monotonicMs() const override { return _elapsedMicros / 1000; }
    void advanceMicros(std::int64_t micros) { _elapsedMicros += micros; }
    void advanceMs(std::int64_t ms) { _elapsedMicros += ms * 1000; }
    // Moves the wall clock alone (a user changing the device time); monotonic time is unaffected.
    void setEpochMs(std::int64_t epochMs) { _startEpochMs = epochMs - _elapsedMicros / 1000; }

private:
    std::int64_t _startEpochMs;
    std::int64_t _elapsedMicros = 0;
};

// The real clock of the machine.
class SystemClock final : public Clock {
public:
    SystemClock();
    std::int64_t epochMs() const override;
    std::int64_t monotonicMs() const override;

private:
    std::int64_t _startMonotonicMs;
};

}  // namespace platform
