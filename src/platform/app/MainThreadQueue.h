#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work posted from any thread (loader workers, the audio thread) and run on the application thread,
// once per frame, in posting order. Nothing posted runs inside the call that posted it.
class MainThreadQueue {
public:
    void post(std::function<void()> task) {
        std::lock_guard lock(_mutex);
        _pending.push_back(std::move(task));
    }

    // Runs every task posted before this call; tasks posted while draining wait for the next call.
    void drain() {
        {
            std::lock_guard lock(_mutex);
            _running.swap(_pending);
        }
        for (auto& task : _running) task();
        _running.clear();
    }

    bool empty() const {
        std::lock_guard lock(_mutex);
        return _pending.empty();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _pending;
    std::vector<std::function<void()>> _running;
};

}  // namespace platform
