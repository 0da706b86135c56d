#pragma once

#include <algorithm>

#include "platform/geom/Point.h"

namespace platform {

// An axis-aligned rectangle; width and height are never negative for a valid rectangle.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float left() const { return x; }
    float top() const { return y; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    // Half-open on the right and bottom edges, so neighbouring rectangles never share a point.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }

    Rect intersection(const Rect& o) const {
        float l = std::max(left(), o.left());
        float t = std::max(top(), o.top());
        float r = std::min(right(), o.right());
        float b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }

    Rect united(const Rect& o) const {
        float l = std::min(left(), o.left());
        float t = std::min(top(), o.top());
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
