/*
 * Locks the weak reference during each call; once the core is gone, kill() does nothing and
 * running() gives false.
 */
#include "platform/time/TweenHandle.h"

#include "platform/time/Timeline.h"
#include "platform/time/TimelineCore.h"

namespace platform {

TweenHandle::TweenHandle(const Timeline& timeline) : _core(timeline._core) {}

void TweenHandle::kill() {
    if (auto core = _core.lock()) core->kill();
}

bool TweenHandle::running() const {
    auto core = _core.lock();
    return core && core->running();
}

}  // namespace platform
