/*
 * Wraps getter and setter pairs of a display object as tween properties, so that callers holding a
 * pointer to a derived type can use them directly. alphaOf, xOf and yOf return a property that
 * still needs a target value, while scaleTo returns finished targets.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/time/TweenProperty.h"

namespace common::util {

// The tweenable properties of a shared display object; the tween keeps the object alive.
template <class T>
platform::TweenProperty alphaOf(const std::shared_ptr<T>& object) {
    using platform::DisplayObject;
    // Converted to the base type because the member pointers belong to DisplayObject; the
    // converted pointer shares ownership with the caller's.
    return platform::TweenProperty::of(std::shared_ptr<DisplayObject>(object), &DisplayObject::alpha,
                                       &DisplayObject::setAlpha);
}
template <class T>
platform::TweenProperty xOf(const std::shared_ptr<T>& object) {
    using platform::DisplayObject;
    return platform::TweenProperty::of(std::shared_ptr<DisplayObject>(object), &DisplayObject::x,
                                       &DisplayObject::setX);
}
template <class T>
platform::TweenProperty yOf(const std::shared_ptr<T>& object) {
    using platform::DisplayObject;
    return platform::TweenProperty::of(std::shared_ptr<DisplayObject>(object), &DisplayObject::y,
                                       &DisplayObject::setY);
}
// Both axes of the scale, to one value.
template <class T>
std::vector<platform::TweenTarget> scaleTo(const std::shared_ptr<T>& object, double scale) {
    using platform::DisplayObject;
    // The two axes are separate properties, so both targets must go into the same tween for the
    // object to keep its proportions.
    const std::shared_ptr<DisplayObject> shared(object);
    return {
        platform::to(platform::TweenProperty::of(shared, &DisplayObject::scaleX, &DisplayObject::setScaleX),
                     scale),
        platform::to(platform::TweenProperty::of(shared, &DisplayObject::scaleY, &DisplayObject::setScaleY),
                     scale)};
}

}  // namespace common::util
