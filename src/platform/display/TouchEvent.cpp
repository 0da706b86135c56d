/*
 * Tells whether an event's touch belongs to an object by climbing the parent chain from the
 * touch's target until that object turns up.
 */
#include "platform/display/TouchEvent.h"

#include "platform/display/DisplayObjectContainer.h"

namespace platform {

const Touch* TouchEvent::getTouch(const DisplayObject& within, std::optional<TouchPhase> phase) const {
    if (phase && *phase != _touch->phase()) return nullptr;
    for (const DisplayObject* o = _touch->target(); o; o = o->parent()) {
        if (o == &within) return _touch;
    }
    return nullptr;
}

}  // namespace platform
