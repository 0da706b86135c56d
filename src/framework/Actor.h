#pragma once

#include "framework/Context.h"
#include "framework/Event.h"

namespace framework {

// Base of everything that lives in the context and talks on its bus: models, services, commands and
// mediators. The context is attached right after construction; `onAttached` then runs once.
class Actor {
  public:
    virtual ~Actor() = default;

    void attach(Context& context) {
        _context = &context;
        onAttached();
    }
    Context& context() const { return *_context; }

    void dispatch(const Event& event) const { _context->dispatch(event); }

    template <class T>
    T& inject() const {
        return _context->injector().get<T>();
    }

  protected:
    virtual void onAttached() {}

  private:
    Context* _context = nullptr;
};

}  // namespace framework
