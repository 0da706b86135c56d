#include "platform/time/TimerScheduler.h"

#include <algorithm>
#include <utility>

#include "platform/time/TimerTable.h"

namespace platform {

TimerScheduler::TimerScheduler(const Clock& clock)
    : _clock(clock), _table(std::make_shared<detail::TimerTable>()) {}

Timer TimerScheduler::after(std::int64_t delayMs, std::function<void()> callback) {
    return add(std::max<std::int64_t>(delayMs, 0), 0, 1, std::move(callback));
}

Timer TimerScheduler::every(std::int64_t intervalMs, std::function<void()> callback, int repeatCount) {
    const std::int64_t interval = std::max<std::int64_t>(intervalMs, 1);
    return add(interval, interval, std::max(repeatCount, 0), std::move(callback));
}

Timer TimerScheduler::add(std::int64_t delayMs, std::int64_t intervalMs, int repeatCount,
                          std::function<void()> callback) {
    auto& slots = _table->slots;
    auto free = std::find_if(slots.begin(), slots.end(), [](const auto& slot) { return slot.id == 0; });
    const auto index = static_cast<std::size_t>(free - slots.begin());
    if (free == slots.end()) {
        slots.emplace_back();
        _due.reserve(
            slots.capacity());  // room for every timer to come due at once, made here, not in a frame
    }
    auto& slot = slots[index];
    slot.id = _table->nextId++;
    slot.dueMs = _clock.monotonicMs() + delayMs;
    slot.intervalMs = intervalMs;
    slot.remaining = repeatCount;
    slot.callback = std::move(callback);
    return Timer(_table, index, slot.id);
}

// One pass over the table finds what is due; those fire earliest first (the older first on a tie), each
// only if no earlier callback has cancelled it. Timers added by the callbacks wait for the next advance,
// and an advance from inside a callback does nothing.
void TimerScheduler::advance() {
    if (_advancing) return;
    _advancing = true;
    const std::int64_t now = _clock.monotonicMs();
    std::vector<Due>& due = _due;
    due.clear();
    const auto& slots = _table->slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].id != 0 && slots[i].dueMs <= now) due.push_back({slots[i].dueMs, slots[i].id, i});
    }
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.id < b.id;
    });
    // By index: a timer added by a callback may move the list to a larger room.
    for (std::size_t i = 0; i < due.size(); ++i) {
        const Due timer = due[i];
        if (_table->active(timer.index, timer.id)) fire(timer.index, now);
    }
    _advancing = false;
}

void TimerScheduler::fire(std::size_t index, std::int64_t nowMs) {
    auto& slot = _table->slots[index];
    const std::uint64_t id = slot.id;
    std::function<void()> callback = std::move(slot.callback);
    const bool last = slot.intervalMs == 0 || slot.remaining == 1;
    if (last) {
        _table->release(index);
    } else {
        if (slot.remaining > 0) --slot.remaining;
        // The next round on the timer's own beat, after now: rounds already past are skipped.
        const std::int64_t missed = (nowMs - slot.dueMs) / slot.intervalMs;
        slot.dueMs += (missed + 1) * slot.intervalMs;
    }
    if (callback) callback();
    // The callback may have cancelled this timer, added others or grown the table.
    if (!last && _table->active(index, id)) _table->slots[index].callback = std::move(callback);
}

std::size_t TimerScheduler::activeCount() const {
    return static_cast<std::size_t>(std::count_if(_table->slots.begin(), _table->slots.end(),
                                                  [](const auto& slot) { return slot.id != 0; }));
}

}  // namespace platform
