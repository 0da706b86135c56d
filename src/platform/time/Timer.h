#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

namespace detail {
struct TimerTable;
}

// The handle of a timer of a TimerScheduler. Destroying it (or assigning another timer to it) cancels
// the timer, unless it was detached; cancelling from inside any timer's callback is safe.
class Timer {
  public:
    Timer() = default;
    Timer(std::weak_ptr<detail::TimerTable> table, std::size_t index, std::uint64_t id)
        : _table(std::move(table)), _index(index), _id(id) {}
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer();

    void cancel();
    // Lets the timer run on without this handle (for a callback that must run even after its owner has
    // gone; it then holds no raw pointer to that owner).
    void detach();
    bool active() const;

  private:
    std::weak_ptr<detail::TimerTable> _table;
    std::size_t _index = 0;
    std::uint64_t _id = 0;
};

}  // namespace platform
