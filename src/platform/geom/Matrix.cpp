/*
 * Bounds a transformed rectangle by mapping its corners and taking the extreme coordinates.
 */
#include "platform/geom/Matrix.h"

#include <algorithm>

namespace platform {

Rect Matrix::transformBounds(const Rect& r) const {
    // Two opposite corners are not enough under rotation: a 45-degree turn puts the other two at
    // the extremes of one axis.
    const Point corners[4] = {transform({r.left(), r.top()}), transform({r.right(), r.top()}),
                              transform({r.left(), r.bottom()}), transform({r.right(), r.bottom()})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace platform
