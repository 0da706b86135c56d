#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"

namespace platform {

Point Touch::getLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(_global) : _global;
}

Point Touch::getPreviousLocation(const DisplayObject* space) const {
    return space ? space->globalToLocal(_previousGlobal) : _previousGlobal;
}

}  // namespace platform
