#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/time/Clock.h"
#include "platform/time/Timer.h"

namespace platform {

namespace detail {
struct TimerTable;
}

// Wall-clock timers on the main thread. The application calls advance() once per frame; it runs the
// callbacks of every timer that has come due on the clock's monotonic time, earliest first. Callbacks
// may add and cancel timers (their own too); a timer added during advance() first runs in a later one.
class TimerScheduler {
  public:
    explicit TimerScheduler(const Clock& clock);

    // Runs the callback once, delayMs from now.
    [[nodiscard]] Timer after(std::int64_t delayMs, std::function<void()> callback);
    // Runs the callback every intervalMs, repeatCount times (0: until cancelled). A repeating timer runs
    // at most once per advance(); rounds missed while the loop stood still are skipped, not made up.
    [[nodiscard]] Timer every(std::int64_t intervalMs, std::function<void()> callback, int repeatCount = 0);

    void advance();
    std::size_t activeCount() const;

  private:
    // A timer that has come due, as it stood when advance() began.
    struct Due {
        std::int64_t dueMs;
        std::uint64_t id;
        std::size_t index;
    };

    Timer add(std::int64_t delayMs, std::int64_t intervalMs, int repeatCount, std::function<void()> callback);
    void fire(std::size_t index, std::int64_t nowMs);

    const Clock& _clock;
    std::shared_ptr<detail::TimerTable> _table;
    std::vector<Due> _due;  // kept between advances, so a frame allocates nothing
    bool _advancing = false;
};

}  // namespace platform
