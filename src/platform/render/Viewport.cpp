/*
 * Picks the smaller of the two axis ratios as the scale: a 1000x500 device with a 400x250 design
 * gives min(2.5, 2) = 2 and offsets 100 and 0.
 */
#include "platform/render/Viewport.h"

#include <algorithm>

namespace platform {

Viewport Viewport::fit(int deviceWidth, int deviceHeight, int designWidth, int designHeight) {
    Viewport v;
    v.deviceWidth = deviceWidth;
    v.deviceHeight = deviceHeight;
    v.scale = std::min(float(deviceWidth) / float(designWidth), float(deviceHeight) / float(designHeight));
    // A device size of zero would give scale 0, which toDesign() divides by.
    if (v.scale <= 0) v.scale = 1;
    v.offsetX = (float(deviceWidth) - float(designWidth) * v.scale) / 2;
    v.offsetY = (float(deviceHeight) - float(designHeight) * v.scale) / 2;
    return v;
}

}  // namespace platform
