#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/Event.h"

namespace framework {

// The shared, synchronous event bus. A dispatch calls the listeners of the event's type in the order
// they were added, working on a snapshot: a listener added during a dispatch is first called by the
// next one, a listener removed during it is not called any more. Dispatches may nest. Dispatching
// allocates nothing.
class EventBus {
  public:
    using Listener = std::function<void(const Event&)>;
    using ListenerId = std::uint64_t;

    ListenerId addListener(EventType type, Listener listener);
    void removeListener(ListenerId id);
    bool hasListener(EventType type) const;
    void dispatch(const Event& event);

    // Listeners on the bus: a screen that has gone must bring it back down.
    std::size_t listenerCount() const { return _typeOfListener.size(); }
    // How deep the current dispatches are nested (0 outside any dispatch).
    int dispatchDepth() const { return _depth; }

  private:
    struct Entry {
        ListenerId id;
        Listener listener;
        bool alive = true;
    };
    struct Listeners {
        std::vector<std::shared_ptr<Entry>> entries;
        int activeDispatches = 0;
        bool hasDead = false;
    };

    static void compact(Listeners& listeners);

    std::unordered_map<EventType, Listeners> _byType;
    std::unordered_map<ListenerId, EventType> _typeOfListener;
    ListenerId _nextId = 1;
    int _depth = 0;
};

}  // namespace framework
