#pragma once

#include "platform/geom/Point.h"
#include "platform/geom/Rect.h"

// Metrics of the 640 x 960 design screen letterboxed on the device, filled once at start by `init`.
class ScreenUtil {
  public:
    ScreenUtil();

    // deviceWidth x deviceHeight: the full-screen size in device pixels; width x height: the design size.
    static void init(int deviceWidth, int deviceHeight, int width, int height);

    // Device pixels per design pixel.
    static double scale() { return _scale; }
    // Device-pixel position of the design screen's top-left corner (the side or top bar's size).
    static const platform::Point& offset() { return _offset; }
    static const platform::Rect& size() { return _size; }
    static const platform::Point& center() { return _center; }
    static const platform::Rect& gameSize() { return _gameSize; }
    static const platform::Point& gameCenter() { return _gameCenter; }
    static const platform::Rect& deviceSize() { return _deviceSize; }

  private:
    static inline double _scale = 1;
    static inline platform::Point _offset{};
    static inline platform::Rect _size{0, 0, 640, 960};
    static inline platform::Point _center{320, 480};
    static inline const platform::Rect _gameSize{0, 0, 640, 960};
    static inline const platform::Point _gameCenter{320, 480};
    static inline platform::Rect _deviceSize{0, 0, 640, 960};
};
