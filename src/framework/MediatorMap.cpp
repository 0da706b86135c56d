/*
 * Follows views on and off the stage. An arriving view of a mapped class gets a mediator, held in
 * the live map under the view's address. When the view leaves, its mediator is torn down at once
 * but parked in the removed list until a flush destroys it.
 */
#include "framework/MediatorMap.h"

#include "framework/Context.h"
#include "framework/Mediator.h"
#include "platform/display/DisplayObject.h"

namespace framework {

MediatorMap::MediatorMap(Context& context) : _context(context) {}

MediatorMap::~MediatorMap() {
    for (auto& [view, mediator] : _live) mediator->remove();
    _live.clear();
    _removed.clear();
}

Mediator* MediatorMap::mediatorOf(const platform::DisplayObject& view) const {
    const auto found = _live.find(&view);
    return found == _live.end() ? nullptr : found->second.get();
}

void MediatorMap::onAddedToStage(platform::DisplayObject& object) {
    const auto row = _rows.find(typeid(object));
    if (row == _rows.end() || _live.contains(&object)) return;
    std::unique_ptr<Mediator> mediator = row->second();
    Mediator& registered = *mediator;
    registered.setViewComponent(object.shared_from_this());
    registered.attach(_context);
    // Stored before it registers, so code run by onRegister can already find it through
    // mediatorOf.
    _live.emplace(&object, std::move(mediator));
    registered.onRegister();
}

void MediatorMap::onRemovedFromStage(platform::DisplayObject& object) {
    const auto found = _live.find(&object);
    if (found == _live.end()) return;
    std::unique_ptr<Mediator> mediator = std::move(found->second);
    // Taken out of the live map before remove runs, so a lookup or second removal triggered there
    // finds nothing.
    _live.erase(found);
    mediator->remove();
    _removed.push_back(std::move(mediator));
}

void MediatorMap::flushRemoved() {
    // Destroying a mediator may release views whose own removal adds more; loop until none is left.
    while (!_removed.empty()) {
        auto batch = std::move(_removed);
        _removed.clear();
        batch.clear();
    }
}

}  // namespace framework
