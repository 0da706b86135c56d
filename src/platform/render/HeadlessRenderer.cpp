/*
 * Draws quads into a bitmap by testing pixel centres, and counts the batches along the way.
 * beginFrame must come first, since it sizes and clears the bitmap and resets the clip and the
 * counters. Each quad is then limited to its bounding box and the current clip, mapped back to
 * texture positions, tinted and blended in call order.
 */
#include "platform/render/HeadlessRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/PixelSampler.h"
#include "platform/render/Texture.h"

namespace platform {

void HeadlessRenderer::beginFrame(int deviceWidth, int deviceHeight, std::uint32_t argb) {
    if (_frame.width() != deviceWidth || _frame.height() != deviceHeight) {
        _frame = Bitmap(deviceWidth, deviceHeight);
    }
    _frame.fillRect(0, 0, deviceWidth, deviceHeight, argb);
    _clip.reset();
    _stats = {};
    _batchOpen = false;
}

void HeadlessRenderer::setClip(const std::optional<Rect>& rect) {
    // Setting an equal clip again keeps the current batch open; only a real change costs a new
    // draw call.
    if (rect != _clip) _batchOpen = false;
    _clip = rect;
}

void HeadlessRenderer::drawQuad(const Texture* texture, Smoothing smoothing, const DeviceQuad& quad) {
    // Smoothing matters only for textured quads, so solid ones batch together whatever they pass.
    // Counting comes before the visibility tests below, so a fully transparent or collapsed quad
    // still shows up in the statistics.
    if (!_batchOpen || texture != _lastTexture || (texture && smoothing != _lastSmoothing)) {
        ++_stats.drawCalls;
        _batchOpen = true;
        _lastTexture = texture;
        _lastSmoothing = smoothing;
    }
    ++_stats.quads;
    if (quad.alpha <= 0) return;

    // The top-left corner and the two edges leaving it describe the whole parallelogram; the
    // fourth corner is used only for the bounds. A zero determinant means the edges lie on one
    // line, so there is no area and nothing to divide by.
    const Point p0 = quad.corners[0];
    const Point e1{quad.corners[1].x - p0.x, quad.corners[1].y - p0.y};
    const Point e2{quad.corners[2].x - p0.x, quad.corners[2].y - p0.y};
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (det == 0) return;

    float minX = p0.x, maxX = p0.x, minY = p0.y, maxY = p0.y;
    for (const Point& c : quad.corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    Rect area{0, 0, float(_frame.width()), float(_frame.height())};
    if (_clip) area = area.intersection(*_clip);
    // Pixels whose centres lie in both the quad's bounds and the clip area.
    int x0 = int(std::ceil(std::max(minX, area.left()) - 0.5f));
    // The end is exclusive: bounds from 2.5 to 5.5 give x0 = 2 and x1 = 5, so pixels 2, 3 and 4
    // are visited.
    int x1 = int(std::ceil(std::min(maxX, area.right()) - 0.5f));
    int y0 = int(std::ceil(std::max(minY, area.top()) - 0.5f));
    int y1 = int(std::ceil(std::min(maxY, area.bottom()) - 0.5f));
    if (x0 >= x1 || y0 >= y1) return;

    const float tintR = float((quad.rgb >> 16) & 0xFF) / 255, tintG = float((quad.rgb >> 8) & 0xFF) / 255,
                tintB = float(quad.rgb & 0xFF) / 255;
    std::optional<PixelSampler> sampler;
    if (texture) sampler.emplace(texture->pixels(), quad.source, smoothing);

    // Quad coordinates (s along the top edge, t down the left edge) are affine in the pixel position.
    const float dsdx = e2.y / det, dtdx = -e1.y / det;
    for (int py = y0; py < y1; ++py) {
        float dy = py + 0.5f - p0.y;
        float dx = x0 + 0.5f - p0.x;
        // Solves (dx, dy) = s * e1 + t * e2 for the row's first pixel centre; the inner loop then
        // only adds the constant steps.
        float s = (dx * e2.y - dy * e2.x) / det;
        float t = (e1.x * dy - e1.y * dx) / det;
        std::uint8_t* row = _frame.data() + (std::size_t(py) * _frame.width()) * 4;
        for (int px = x0; px < x1; ++px, s += dsdx, t += dtdx) {
            // The bounding box of a rotated quad also holds pixels outside it. The far edges are
            // excluded, so a centre exactly on one is left to the adjoining quad.
            if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
            float rgba[4] = {255, 255, 255, 255};
            if (sampler) {
                sampler->sample(quad.source.x + s * quad.source.width, quad.source.y + t * quad.source.height,
                                rgba);
            }
            // Tints and quad alpha are factors around 1 while samples run to 255, so the products
            // stay on the 0 to 255 scale blendOver works in.
            blendOver(row + std::size_t(px) * 4, rgba[0] * tintR, rgba[1] * tintG, rgba[2] * tintB,
                      rgba[3] * quad.alpha);
        }
    }
}

}  // namespace platform
