/*
 * Works out the scale and bar offset that fit the design screen inside the device, and keeps them
 * in static fields.
 */
#include "ScreenUtil.h"

#include <cmath>

#include "IllegalOperationError.h"

ScreenUtil::ScreenUtil() {
    throw IllegalOperationError("ScreenUtil is static class");
}

void ScreenUtil::init(int deviceWidth, int deviceHeight, int width, int height) {
    const double W = deviceWidth, H = deviceHeight, w = width, h = height;
    // Halves round upwards: a 104.5-pixel bar is 105 pixels.
    auto roundHalfUp = [](double v) { return static_cast<float>(std::floor(v + 0.5)); };
    // A relatively wider device is limited by height and gets side bars. 640 x 960 on 750 x 1334
    // is limited by width: scale 1.171875, offset (0, 105).
    if (W / H > w / h) {
        _scale = H / h;
        _offset = {roundHalfUp((W - w * _scale) * 0.5), 0};
    } else {
        _scale = W / w;
        _offset = {0, roundHalfUp((H - h * _scale) * 0.5)};
    }
    _size = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    _center = {static_cast<float>(width >> 1), static_cast<float>(height >> 1)};
    _deviceSize = {0, 0, static_cast<float>(deviceWidth), static_cast<float>(deviceHeight)};
}
