/*
 * Takes wall time from the system clock and monotonic time from the steady clock, counted from the
 * object's construction, so that setting the system time doesn't shift monotonicMs().
 */
#include "platform/time/Clock.h"

#include <chrono>

namespace platform {

namespace {
std::int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SystemClock::SystemClock() : _startMonotonicMs(steadyMs()) {}

std::int64_t SystemClock::epochMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::monotonicMs() const { return steadyMs() - _startMonotonicMs; }

}  // namespace platform
