#pragma once

#include "platform/display/TouchPhase.h"
#include "platform/geom/Point.h"

namespace platform {

class DisplayObject;

// The one touch of the single-touch input: its phase, its point on the stage and the object it began on.
class Touch {
  public:
    TouchPhase phase() const { return _phase; }
    float globalX() const { return _global.x; }
    float globalY() const { return _global.y; }
    Point global() const { return _global; }
    Point previousGlobal() const { return _previousGlobal; }
    // The object hit when the touch began; it keeps the touch until it ends.
    DisplayObject* target() const { return _target; }
    // The touch point in `space`'s coordinates (null: the stage's).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;

    void set(TouchPhase phase, Point global, DisplayObject* target) {
        _previousGlobal = _phase == TouchPhase::Ended ? global : _global;
        _phase = phase;
        _global = global;
        _target = target;
    }

  private:
    TouchPhase _phase = TouchPhase::Ended;
    Point _global;
    Point _previousGlobal;
    DisplayObject* _target = nullptr;
};

}  // namespace platform
