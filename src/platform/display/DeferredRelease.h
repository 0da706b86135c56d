#pragma once

#include <memory>

namespace platform {

class DisplayObject;

// Keeps removed display objects alive until the end of the current frame, so that nothing a touch,
// event, tween or timer is still using is freed under it. The application drains it after each frame.
class DeferredRelease {
  public:
    static void hold(std::shared_ptr<DisplayObject> object);
    // Drops every held object (and whatever their destruction releases in turn).
    static void drain();
    static std::size_t pendingCount();
};

}  // namespace platform
