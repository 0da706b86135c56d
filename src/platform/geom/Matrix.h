#pragma once

#include "platform/geom/Point.h"
#include "platform/geom/Rect.h"

namespace platform {

// A 2D affine transformation: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // The transformation that applies this one first and then `next`.
    Matrix then(const Matrix& next) const {
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                tx * next.a + ty * next.c + next.tx,
                tx * next.b + ty * next.d + next.ty};
    }

    // The inverse; a degenerate matrix (zero scale) inverts to one that maps everything to the origin.
    Matrix inverted() const {
        float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // The axis-aligned bounds of a rectangle after this transformation.
    Rect transformBounds(const Rect& r) const;

    static Matrix translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace platform
