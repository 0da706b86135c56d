#pragma once

#include "platform/geom/Matrix.h"

namespace platform {

// Where the design screen lies on the device: scaled to fit with its aspect ratio kept and centred
// (letterboxed). Position and size are not rounded.
struct Viewport {
    int deviceWidth = 0;
    int deviceHeight = 0;
    float scale = 1;
    float offsetX = 0;
    float offsetY = 0;

    static Viewport fit(int deviceWidth, int deviceHeight, int designWidth, int designHeight);

    Matrix designToDevice() const { return {scale, 0, 0, scale, offsetX, offsetY}; }
    Point toDesign(Point device) const {
        return {(device.x - offsetX) / scale, (device.y - offsetY) / scale};
    }
    // The design screen's rectangle in device pixels.
    Rect deviceRect(int designWidth, int designHeight) const {
        return {offsetX, offsetY, designWidth * scale, designHeight * scale};
    }
};

}  // namespace platform
