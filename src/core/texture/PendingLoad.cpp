/*
 * Queues callers and numbers each load, so that `isCurrent` can reject answers to an ended or
 * cancelled one.
 */
#include "core/texture/PendingLoad.h"

namespace core::texture {

bool PendingLoad::join(std::function<void()> callback, std::function<void()> error) {
    _waiters.push_back({std::move(callback), std::move(error)});
    return !_loading;
}

std::uint64_t PendingLoad::begin() {
    _loading = true;
    return ++_generation;
}

void PendingLoad::finish(bool succeeded) {
    _loading = false;
    std::vector<Waiter> answered;
    // The list is emptied before any callback runs, so a callback may `join` and start a new load.
    answered.swap(_waiters);
    for (auto& waiter : answered) {
        const auto& answer = succeeded ? waiter.callback : waiter.error;
        if (answer) answer();
    }
}

void PendingLoad::cancel() {
    _loading = false;
    ++_generation;
    _waiters.clear();
}

}  // namespace core::texture
