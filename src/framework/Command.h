#pragma once

#include <memory>

#include "framework/Actor.h"

namespace framework {

// A command is made for one dispatched event that is mapped to it, runs `execute` once and is dropped.
// A command that must outlive its event (a per-frame sender) keeps itself alive with `retainSelf`.
class Command : public Actor, public std::enable_shared_from_this<Command> {
  public:
    virtual void execute() = 0;

    void setEvent(const Event& event) { _event = &event; }
    // The event that made this command; valid while `execute` runs.
    const Event& event() const { return *_event; }
    template <class E>
    const E& eventAs() const {
        return static_cast<const E&>(*_event);
    }

    CommandMap& commandMap() const { return context().commandMap(); }
    MediatorMap& mediatorMap() const { return context().mediatorMap(); }
    Injector& injector() const { return context().injector(); }
    platform::DisplayObjectContainer& contextView() const { return context().contextView(); }

  private:
    const Event* _event = nullptr;
};

}  // namespace framework
