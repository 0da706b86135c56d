#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::detail {

// The timers of one scheduler, shared with the handles so that a handle can outlive its scheduler.
struct TimerTable {
    struct Slot {
        std::uint64_t id = 0;  // 0: free
        std::int64_t dueMs = 0;
        std::int64_t intervalMs = 0;  // 0: one-shot
        int remaining = 0;            // rounds left of a repeating timer; 0: for ever
        std::function<void()> callback;
    };

    bool active(std::size_t index, std::uint64_t id) const {
        return index < slots.size() && slots[index].id == id;
    }
    void release(std::size_t index) {
        slots[index].id = 0;
        slots[index].callback = nullptr;
    }

    std::vector<Slot> slots;
    std::uint64_t nextId = 1;
};

}  // namespace platform::detail
