#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "framework/Actor.h"

namespace platform {
class DisplayObject;
}

namespace framework {

// Made when its view enters the stage and removed when the view leaves it. Listeners added through
// `addContextListener` and undo steps given to `addCleanup` are dropped right after `onRemove`.
class Mediator : public Actor {
  public:
    Mediator() { ++_liveCount; }
    ~Mediator() override;

    // Mediators alive in the process: a screen that has gone must bring it back down.
    static std::size_t liveCount() { return _liveCount; }

    virtual void onRegister() {}
    virtual void onRemove() {}

    void setViewComponent(std::shared_ptr<platform::DisplayObject> view) { _view = std::move(view); }
    platform::DisplayObject& viewComponent() const { return *_view; }

    // Called by the mediator map: runs `onRemove`, then drops every listener of this mediator.
    void remove();

  protected:
    void addContextListener(EventType type, EventBus::Listener listener);
    template <class E, class Handler>
    void addContextListener(EventType type, Handler handler) {
        addContextListener(type, [handler](const Event& event) { handler(static_cast<const E&>(event)); });
    }
    void addCleanup(std::function<void()> undo) { _cleanups.push_back(std::move(undo)); }

    std::shared_ptr<platform::DisplayObject> viewHandle() const { return _view; }

  private:
    void dropListeners();

    std::shared_ptr<platform::DisplayObject> _view;
    std::vector<EventBus::ListenerId> _contextListeners;
    std::vector<std::function<void()>> _cleanups;
    bool _removed = false;

    static inline std::size_t _liveCount = 0;
};

// A mediator of a known view class.
template <class ViewClass>
class MediatorOf : public Mediator {
  public:
    ViewClass& view() const { return static_cast<ViewClass&>(viewComponent()); }
    std::shared_ptr<ViewClass> viewShared() const {
        return std::static_pointer_cast<ViewClass>(viewHandle());
    }
};

}  // namespace framework
