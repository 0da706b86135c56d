/*
 * Ends a mediator's life in two steps: remove tears it down once, and destruction drops whatever
 * is still registered.
 */
#include "framework/Mediator.h"

#include "platform/display/DisplayObject.h"

namespace framework {

Mediator::~Mediator() {
    --_liveCount;
    dropListeners();
}

void Mediator::remove() {
    if (_removed) return;
    _removed = true;
    onRemove();
    dropListeners();
}

void Mediator::addContextListener(EventType type, EventBus::Listener listener) {
    _contextListeners.push_back(context().bus().addListener(type, std::move(listener)));
}

void Mediator::dropListeners() {
    for (const auto id : _contextListeners) context().bus().removeListener(id);
    _contextListeners.clear();
    // Moved out first, so an undo that registers another cleanup does not change the list being
    // walked.
    auto cleanups = std::move(_cleanups);
    _cleanups.clear();
    for (auto& undo : cleanups) undo();
}

}  // namespace framework
