#pragma once

#include <memory>

#include "framework/Event.h"
#include "framework/Injector.h"

namespace testing_support {

// What a test does with the context of its world (a class with a `context` pointer member): map an object
// the test owns as a service, get a singleton, send an event.
template <class World>
class ContextAccess {
  public:
    // Maps an object the test owns as the context's service of type T.
    template <class T, class U>
    void mapService(U& object) {
        world().context->injector().template mapValue<T>(
            std::shared_ptr<T>(std::shared_ptr<void>(), &object));
    }
    template <class T>
    T& get() {
        return world().context->injector().template get<T>();
    }
    void dispatch(const framework::Event& event) { world().context->dispatch(event); }

  private:
    World& world() { return static_cast<World&>(*this); }
};

}  // namespace testing_support
