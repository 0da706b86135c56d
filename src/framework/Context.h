#pragma once

#include <memory>
#include <optional>

#include "framework/CommandMap.h"
#include "framework/EventBus.h"
#include "framework/Injector.h"
#include "framework/MediatorMap.h"
#include "platform/display/ListenerList.h"

namespace platform {
class DisplayObjectContainer;
class Stage;
}  // namespace platform

namespace framework {

// The application context: the shared bus, the injector of singletons and the command and mediator
// maps, around the context view (the root container of the game's display tree).
class Context {
  public:
    // The type of the notice sent by `startup` once every row is in place.
    static const EventType STARTUP_COMPLETE;

    Context(std::shared_ptr<platform::DisplayObjectContainer> contextView, platform::Stage& stage);
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    EventBus& bus() { return _bus; }
    Injector& injector() { return _injector; }
    CommandMap& commandMap() { return _commandMap; }
    MediatorMap& mediatorMap() { return _mediatorMap; }
    platform::DisplayObjectContainer& contextView() const { return *_contextView; }
    std::shared_ptr<platform::DisplayObjectContainer> contextViewHandle() const { return _contextView; }

    void dispatch(const Event& event) { _bus.dispatch(event); }

    // Starts watching the stage for views and sends STARTUP_COMPLETE. From then on, the mediators whose
    // views left the stage during a frame are freed at the start of the next one.
    void startup();
    // Frees what was removed during the last frame (mediators whose views left the stage).
    void flushRemoved() { _mediatorMap.flushRemoved(); }

  private:
    EventBus _bus;
    Injector _injector;
    CommandMap _commandMap;
    MediatorMap _mediatorMap;
    std::shared_ptr<platform::DisplayObjectContainer> _contextView;
    platform::Stage& _stage;
    std::optional<platform::ListenerId> _flushListener;
};

}  // namespace framework
