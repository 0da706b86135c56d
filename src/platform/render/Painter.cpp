/*
 * Flattens a display tree into device-space quads. drawTree resets the state and starts the walk;
 * drawObject folds an object's matrix, alpha and tint into that state and calls its render, which
 * comes back here to draw or to descend to children. Clips live on a separate stack that is
 * mirrored to the backend at each change.
 */
#include "platform/render/Painter.h"

#include "platform/display/DisplayObject.h"
#include "platform/render/Texture.h"

namespace platform {

std::uint32_t multiplyRgb(std::uint32_t a, std::uint32_t b) {
    if (a == 0xFFFFFF) return b;
    if (b == 0xFFFFFF) return a;
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        std::uint32_t ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        // Adding 127 rounds to the nearest value: 0x80 times 0x80 is (16384 + 127) / 255 = 64, or
        // 0x40. The shortcuts for white above give the same result as this formula.
        out |= ((ca * cb + 127) / 255) << shift;
    }
    return out;
}

Painter::Painter(RenderBackend& backend) : _backend(backend), _state{{}, 1, 0xFFFFFF} {
    _stack.reserve(32);
    _clips.reserve(16);
}

void Painter::drawTree(const DisplayObject& root, const Matrix& base, const std::optional<Rect>& clip,
                       std::optional<std::uint32_t> background) {
    // Both stacks are wiped here, so drawTree must not be called from inside an object's render;
    // drawObject is the call for that.
    _stack.clear();
    _clips.clear();
    _state = {{}, 1, 0xFFFFFF};
    // The clip and background are in device pixels, so they are handled before base is installed.
    // Without a clip the background is ignored.
    if (clip) {
        pushClip(*clip);
        if (background) fillRect(*clip, *background);
    }
    _state.matrix = base;
    drawObject(root);
    _clips.clear();
    _backend.setClip(std::nullopt);
}

void Painter::drawObject(const DisplayObject& object) {
    // A skipped object takes its whole subtree with it, since children are reached only through
    // render.
    if (!object.visible() || object.alpha() <= 0 || object.scaleX() == 0 || object.scaleY() == 0) return;
    _stack.push_back(_state);
    // The object's own transformation applies first, then its ancestors'. Alpha multiplies down
    // the tree, so 0.5 inside 0.5 draws at 0.25. Restoring the saved state afterwards keeps all
    // this from reaching siblings.
    _state.matrix = object.transformationMatrix().then(_state.matrix);
    _state.alpha *= object.alpha();
    _state.tint = multiplyRgb(_state.tint, object.tint());
    object.render(*this);
    _state = _stack.back();
    _stack.pop_back();
}

void Painter::emit(const Texture* texture, Smoothing smoothing, const Rect& local, const Rect& source,
                   std::uint32_t rgb) {
    DeviceQuad quad;
    // The corner order is a contract with the backend: HeadlessRenderer takes corners 1 and 2 as
    // the ends of the top and left edges.
    quad.corners[0] = _state.matrix.transform({local.left(), local.top()});
    quad.corners[1] = _state.matrix.transform({local.right(), local.top()});
    quad.corners[2] = _state.matrix.transform({local.left(), local.bottom()});
    quad.corners[3] = _state.matrix.transform({local.right(), local.bottom()});
    quad.source = source;
    quad.rgb = multiplyRgb(_state.tint, rgb);
    quad.alpha = _state.alpha;
    _backend.drawQuad(texture, smoothing, quad);
}

void Painter::drawTexture(const Texture& texture, const Rect& source, const Rect& local, Smoothing smoothing,
                          std::uint32_t rgb) {
    if (local.isEmpty() || source.isEmpty()) return;
    const Rect& area = texture.region();
    // Source is shifted into the base texture: with a region at (100, 50), source (3, 4) becomes
    // (103, 54). Passing the base lets neighbouring pictures from one atlas share a batch.
    emit(&texture.base(), smoothing, local,
         {area.x + source.x, area.y + source.y, source.width, source.height}, rgb);
}

void Painter::fillRect(const Rect& local, std::uint32_t rgb) {
    if (!local.isEmpty()) emit(nullptr, Smoothing::Nearest, local, {}, rgb);
}

void Painter::pushClip(const Rect& local) {
    Rect device = _state.matrix.transformBounds(local);
    std::optional<Rect> current = _clips.empty() ? std::nullopt : _clips.back();
    // Each entry already includes the clips around it, so nesting can only narrow the area and
    // popping just reinstates the previous entry.
    if (current) device = device.intersection(*current);
    _clips.push_back(device);
    _backend.setClip(device);
}

void Painter::popClip() {
    // A pop without a matching push does nothing.
    if (_clips.empty()) return;
    _clips.pop_back();
    _backend.setClip(_clips.empty() ? std::nullopt : _clips.back());
}

}  // namespace platform
