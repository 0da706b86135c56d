/*
 * Handles the geometry, disposal and touch listeners of one node of the display tree. A node's
 * matrix maps its own space into its parent's, and bounds, sizes and point conversions come from
 * chaining these matrices along the parent links. Nothing is cached, so a setter only has to store
 * its value.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform {

DisplayObject::~DisplayObject() {
    --_liveCount;
}

void DisplayObject::setAlpha(float v) {
    _alpha = std::clamp(v, 0.0f, 1.0f);
}

DisplayObject& DisplayObject::root() {
    DisplayObject* object = this;
    while (object->_parent) object = object->_parent;
    return *object;
}

// Without a parent, the null space is the one the object's own transformation maps into.
const DisplayObject* DisplayObject::parentSpace() const {
    return _parent;
}

// The offset is chosen so that the pivot lands on (x, y): with x 100, pivotX 10 and scaleX 2 it is
// 100 - 10 * 2 = 80, and the pivot maps to 2 * 10 + 80 = 100.
Matrix DisplayObject::transformationMatrix() const {
    if (_rotation == 0) {
        return {_scaleX, 0, 0, _scaleY, _x - _pivotX * _scaleX, _y - _pivotY * _scaleY};
    }
    float cos = std::cos(_rotation), sin = std::sin(_rotation);
    float a = _scaleX * cos, b = _scaleX * sin, c = -_scaleY * sin, d = _scaleY * cos;
    return {a, b, c, d, _x - _pivotX * a - _pivotY * c, _y - _pivotX * b - _pivotY * d};
}

Matrix DisplayObject::transformationMatrix(const DisplayObject* targetSpace) const {
    Matrix toAncestor;
    for (const DisplayObject* object = this; object; object = object->_parent) {
        if (object == targetSpace) return toAncestor;
        toAncestor = toAncestor.then(object->transformationMatrix());
    }
    if (!targetSpace) return toAncestor;
    // The target is neither this object nor one of its ancestors: go up to the root, then down by
    // the inverse of the target's own way up. This holds only when both share a root.
    return toAncestor.then(targetSpace->transformationMatrix(nullptr).inverted());
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return transformationMatrix(targetSpace).transformBounds(localBounds());
}

float DisplayObject::width() const {
    return getBounds(parentSpace()).width;
}

float DisplayObject::height() const {
    return getBounds(parentSpace()).height;
}

void DisplayObject::setWidth(float value) {
    // At scale 0 the width is 0 too, and no new scale could be worked out from it.
    if (_scaleX == 0 || std::isnan(_scaleX)) _scaleX = 1;
    float unscaled = std::abs(width() / _scaleX);
    // A width of 50 at scale 2 is 25 unscaled, so asking for 100 sets the scale to 4. An object
    // without any extent is not scaled to `value`.
    if (unscaled > 0) _scaleX = value / unscaled;
}

void DisplayObject::setHeight(float value) {
    if (_scaleY == 0 || std::isnan(_scaleY)) _scaleY = 1;
    float unscaled = std::abs(height() / _scaleY);
    if (unscaled > 0) _scaleY = value / unscaled;
}

Point DisplayObject::localToGlobal(Point local) const {
    return transformationMatrix(nullptr).transform(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return transformationMatrix(nullptr).inverted().transform(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!_visible || !_touchable) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::removeFromParent() {
    if (_parent) _parent->removeChild(*this);
}

void DisplayObject::dispose() {
    if (_disposed) return;
    // Set before the work, so that a dispose() reached again from onDispose returns at once.
    _disposed = true;
    removeTouchListeners();
    onDispose();
}

TouchListenerId DisplayObject::addTouchListener(TouchListener listener) {
    return _touchListeners.add(std::move(listener));
}

void DisplayObject::removeTouchListener(TouchListenerId id) {
    _touchListeners.remove(id);
}

void DisplayObject::removeTouchListeners() {
    _touchListeners.clear();
}

bool DisplayObject::hasTouchListeners() const {
    return !_touchListeners.empty();
}

void DisplayObject::dispatchTouch(TouchEvent& event) {
    if (_touchListeners.empty()) return;
    // A listener may drop the last owner of this object; stay alive until every listener has run.
    std::shared_ptr<DisplayObject> keepAlive = weak_from_this().lock();
    event.setCurrentTarget(this);
    _touchListeners.call(event);
}

}  // namespace platform
