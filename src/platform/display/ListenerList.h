#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

using ListenerId = std::uint64_t;

// Listeners called in the order they were added. A call works on the list as it was when the call
// began: a listener added during it waits for the next call, one removed during it is not called any
// more. Calling allocates nothing.
template <class... Args>
class ListenerList {
  public:
    using Listener = std::function<void(Args...)>;

    ListenerId add(Listener listener) {
        ListenerId id = _nextId++;
        _entries.push_back({id, std::make_shared<const Listener>(std::move(listener))});
        return id;
    }

    void remove(ListenerId id) {
        auto found = std::find_if(_entries.begin(), _entries.end(), [id](auto& e) { return e.id == id; });
        if (found == _entries.end()) return;
        if (_callDepth > 0) {
            // Blanked, not erased, so that the running call keeps its place in the list.
            found->listener = nullptr;
        } else {
            _entries.erase(found);
        }
    }

    void clear() {
        if (_callDepth > 0) {
            for (auto& entry : _entries) entry.listener = nullptr;
        } else {
            _entries.clear();
        }
    }

    bool empty() const {
        return std::none_of(_entries.begin(), _entries.end(), [](auto& e) { return e.listener != nullptr; });
    }

    void call(Args... args) {
        ++_callDepth;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
            // The shared copy keeps a listener alive if it removes itself while it runs.
            if (std::shared_ptr<const Listener> listener = _entries[i].listener) (*listener)(args...);
        }
        if (--_callDepth == 0) std::erase_if(_entries, [](auto& e) { return e.listener == nullptr; });
    }

  private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<const Listener> listener;
    };

    std::vector<Entry> _entries;
    ListenerId _nextId = 1;
    int _callDepth = 0;
};

}  // namespace platform
