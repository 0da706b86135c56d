#pragma once

#include <optional>

#include "platform/display/Touch.h"

namespace platform {

// A touch delivered to the target and then bubbled to each parent up to the root.
class TouchEvent {
  public:
    explicit TouchEvent(const Touch& touch) : _touch(&touch) {}

    const Touch& touch() const { return *_touch; }
    TouchPhase phase() const { return _touch->phase(); }
    DisplayObject* target() const { return _touch->target(); }
    // The object whose listeners are being called.
    DisplayObject* currentTarget() const { return _currentTarget; }
    Point getLocation(const DisplayObject* space) const { return _touch->getLocation(space); }

    // The touch when its target is `within` or lies below it and, if given, its phase is `phase`.
    const Touch* getTouch(const DisplayObject& within, std::optional<TouchPhase> phase = std::nullopt) const;

    // Parents above the current object are not told of this event.
    void stopPropagation() { _stopped = true; }
    bool isPropagationStopped() const { return _stopped; }

    // Takes the rest of the touch over: its later phases go to `object` instead of the target (a scroll
    // container that starts dragging keeps the button under the finger from seeing "ended").
    void claim(DisplayObject& object) { _claimedBy = &object; }
    DisplayObject* claimedBy() const { return _claimedBy; }

    void begin(const Touch& touch) {
        _touch = &touch;
        _currentTarget = nullptr;
        _claimedBy = nullptr;
        _stopped = false;
    }
    void setCurrentTarget(DisplayObject* object) { _currentTarget = object; }

  private:
    const Touch* _touch;
    DisplayObject* _currentTarget = nullptr;
    DisplayObject* _claimedBy = nullptr;
    bool _stopped = false;
};

}  // namespace platform
