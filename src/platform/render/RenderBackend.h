#pragma once

#include <cstdint>
#include <optional>

#include "platform/geom/Point.h"
#include "platform/geom/Rect.h"
#include "platform/render/RenderStats.h"
#include "platform/render/Smoothing.h"

namespace platform {

class Texture;

// One quad in device pixels: the corners of an affine picture (top-left, top-right, bottom-left,
// bottom-right; the fourth follows from the first three), with the texture area it shows.
struct DeviceQuad {
    Point corners[4];
    // Area of the base texture's pixels shown, top-left corner at corners[0].
    Rect source;
    // Colour multiplier 0xRRGGBB and opacity 0..1.
    std::uint32_t rgb = 0xFFFFFF;
    float alpha = 1;
};

// A drawing surface that the painter feeds with quads in device pixels.
class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    // Starts a frame of the given device size, cleared to `argb`.
    virtual void beginFrame(int deviceWidth, int deviceHeight, std::uint32_t argb) = 0;
    // Limits drawing to `rect` in device pixels; nothing limits it after a reset.
    virtual void setClip(const std::optional<Rect>& rect) = 0;
    // Draws a textured quad, or a solid one when `texture` is null.
    virtual void drawQuad(const Texture* texture, Smoothing smoothing, const DeviceQuad& quad) = 0;
    // Finishes the frame (and shows it, for a window).
    virtual void endFrame() = 0;

    // Asks to draw the design screen (designWidth x designHeight) that shows over `screen` (device
    // pixels) into a picture of its own at a whole-number scale, smoothed onto `screen` by
    // endScreenLayer(): a window at a fractional scale then loses no pixel row of the pictures. Returns
    // that scale, or 0 when the screen is to be drawn straight in device pixels (the default).
    virtual int beginScreenLayer(const Rect& /*screen*/, int /*designWidth*/, int /*designHeight*/) {
        return 0;
    }
    virtual void endScreenLayer() {}

    const RenderStats& stats() const { return _stats; }

  protected:
    RenderStats _stats;
};

}  // namespace platform
