#pragma once

namespace platform {

// A point or a vector in some display object's coordinate space.
struct Point {
    float x = 0;
    float y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace platform
