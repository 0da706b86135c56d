#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/display/StageObserver.h"

namespace framework {

class Context;
class Mediator;

// View class -> mediator class. Every object of a mapped class (its exact dynamic class) that enters
// the stage gets a new mediator, descendants of an added container included, parent first; when it
// leaves the stage its mediator is removed. Removed mediators are destroyed later, at `flushRemoved`,
// so nothing still running inside one is freed under it.
class MediatorMap final : public platform::StageObserver {
  public:
    explicit MediatorMap(Context& context);
    ~MediatorMap() override;
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;

    template <class ViewClass, class MediatorClass>
    void mapView() {
        _rows[typeid(ViewClass)] = [] { return std::unique_ptr<Mediator>(new MediatorClass()); };
    }
    // Stops new mediators of that class; live ones go when their views leave the stage.
    template <class ViewClass>
    void unmapView() {
        _rows.erase(typeid(ViewClass));
    }
    template <class ViewClass>
    bool hasMapping() const {
        return _rows.contains(typeid(ViewClass));
    }

    Mediator* mediatorOf(const platform::DisplayObject& view) const;
    void onAddedToStage(platform::DisplayObject& object) override;
    void onRemovedFromStage(platform::DisplayObject& object) override;
    // Destroys the mediators removed since the last call.
    void flushRemoved();

  private:
    using Factory = std::unique_ptr<Mediator> (*)();

    Context& _context;
    std::unordered_map<std::type_index, Factory> _rows;
    std::unordered_map<const platform::DisplayObject*, std::unique_ptr<Mediator>> _live;
    std::vector<std::unique_ptr<Mediator>> _removed;
};

}  // namespace framework
