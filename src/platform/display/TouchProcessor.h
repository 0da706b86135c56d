#pragma once

#include <memory>
#include <vector>

#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace platform {

class DisplayObject;
class Stage;

// Turns pointer input on the stage (design pixels) into touch events: the target is found at "began" and
// keeps the touch through "moved" and "ended"; each event bubbles from the target to the root.
// A "moved" or "ended" without a touch in progress is ignored. Allocates nothing per event.
class TouchProcessor {
  public:
    explicit TouchProcessor(Stage& stage);

    void process(TouchPhase phase, Point stagePoint);
    bool isTouching() const { return _touching; }

  private:
    void dispatch();

    Stage& _stage;
    Touch _touch;
    TouchEvent _event;
    std::weak_ptr<DisplayObject> _target;
    std::vector<std::shared_ptr<DisplayObject>> _path;
    bool _touching = false;
};

}  // namespace platform
