/*
 * Keeps one listener list per event type and an index from listener id to type, so a removal needs
 * only the id. Dispatch walks the list in order, while removals made meanwhile just mark entries
 * dead. Dead entries are erased once no dispatch of that type is running, which keeps the
 * positions of the walk valid.
 */
#include "framework/EventBus.h"

#include <algorithm>

namespace framework {

EventBus::ListenerId EventBus::addListener(EventType type, Listener listener) {
    const ListenerId id = _nextId++;
    _byType[type].entries.push_back(std::make_shared<Entry>(Entry{id, std::move(listener)}));
    _typeOfListener.emplace(id, type);
    return id;
}

void EventBus::removeListener(ListenerId id) {
    const auto found = _typeOfListener.find(id);
    // Unknown or already removed ids are ignored.
    if (found == _typeOfListener.end()) return;
    Listeners& listeners = _byType[found->second];
    _typeOfListener.erase(found);
    for (auto& entry : listeners.entries) {
        if (entry->id == id) {
            entry->alive = false;
            // The listener may be the one running right now: keep its storage until the dispatch ends.
            listeners.hasDead = true;
            break;
        }
    }
    if (listeners.activeDispatches == 0) compact(listeners);
}

bool EventBus::hasListener(EventType type) const {
    const auto found = _byType.find(type);
    if (found == _byType.end()) return false;
    return std::any_of(found->second.entries.begin(), found->second.entries.end(),
                       [](const auto& entry) { return entry->alive; });
}

void EventBus::dispatch(const Event& event) {
    const auto found = _byType.find(event.type());
    if (found == _byType.end()) return;
    // The reference stays valid if a listener registers a new type, since unordered_map does not
    // move its elements on a rehash.
    Listeners& listeners = found->second;
    // With 3 entries at the start, a listener that adds a fourth leaves it uncalled in this pass;
    // a nested dispatch started afterwards takes its own size, 4.
    const std::size_t snapshotSize = listeners.entries.size();
    ++listeners.activeDispatches;
    ++_depth;
    for (std::size_t i = 0; i < snapshotSize && i < listeners.entries.size(); ++i) {
        // A copy of the handle keeps the entry alive while its listener runs, even if it removes itself.
        const std::shared_ptr<Entry> entry = listeners.entries[i];
        if (entry->alive) entry->listener(event);
    }
    --_depth;
    if (--listeners.activeDispatches == 0 && listeners.hasDead) compact(listeners);
}

void EventBus::compact(Listeners& listeners) {
    std::erase_if(listeners.entries, [](const auto& entry) { return !entry->alive; });
    listeners.hasDead = false;
}

}  // namespace framework
