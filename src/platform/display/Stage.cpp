#include "platform/display/Stage.h"

#include <algorithm>

namespace platform {

Stage::Stage(int width, int height) : _width(width), _height(height) {
    _stage = this;
}

Stage::~Stage() {
    // Children outliving the stage (held elsewhere) must not point at it.
    _observer = nullptr;
    removeChildren();
}

FrameListenerId Stage::addFrameListener(FrameListener listener) {
    return _frameListeners.add(std::move(listener));
}

void Stage::removeFrameListener(FrameListenerId id) {
    _frameListeners.remove(id);
}

void Stage::dispatchFrame(double elapsedSeconds) {
    _frameListeners.call(elapsedSeconds);
}

DisplayObject* Stage::hitTest(Point local) {
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    return this;
}

}  // namespace platform
