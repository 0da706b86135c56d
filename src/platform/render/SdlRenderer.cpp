/*
 * Turns quads in device pixels into SDL calls by two paths: drawRect() issues a copy or fill at
 * once, while other quads gather in _vertices and _indices until flush() sends them as one
 * geometry call. drawQuad() picks the path through copies(), after gpuTexture() has found or
 * uploaded the picture. Queued quads depend on the render target, clip and _batchTexture in force,
 * so flush() comes before a change of these and before a direct draw. A frame runs from
 * beginFrame() to endFrame(), with an optional layer between beginScreenLayer() and
 * endScreenLayer() that setSurface() switches to and back from.
 */
#include "platform/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/render/CopySpans.h"
#include "platform/render/SoftwareTriangles.h"
#include "platform/render/Texture.h"

namespace platform {

namespace {
// Counts from 1, so the rendererId of 0 in a fresh GpuCopy matches no renderer.
std::uint64_t nextRendererId() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Opacity is rounded to the nearest of 256 steps: 0.5 * 255 = 127.5 gives 128. It must lie in
// 0..1, or the cast to Uint8 wraps.
SDL_Color vertexColor(const DeviceQuad& quad) {
    return {Uint8((quad.rgb >> 16) & 0xFF), Uint8((quad.rgb >> 8) & 0xFF), Uint8(quad.rgb & 0xFF),
            Uint8(std::lround(quad.alpha * 255))};
}

bool whole(float value) {
    return std::floor(value) == value;
}

// An upright, unmirrored rectangle over whole source pixels: what SDL_RenderCopy and SDL_RenderFillRect
// draw, far faster than geometry on the software renderer. Anything turned, sheared or mirrored, or
// showing part of a pixel, needs geometry.
bool upright(const DeviceQuad& quad) {
    const Point* c = quad.corners;
    return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[2].x && c[1].x == c[3].x && c[1].x > c[0].x &&
           c[2].y > c[0].y && whole(quad.source.x) && whole(quad.source.y) && whole(quad.source.width) &&
           whole(quad.source.height);
}
}  // namespace

// An accelerated renderer is tried with vertical sync, then without it; a software one gets a
// single try. The error text is SDL's for the last attempt.
std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Window* window, Kind kind, int deviceWidth,
                                                 int deviceHeight, std::string* error) {
    Uint32 flags = kind == Kind::Accelerated ? SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC
                                             : SDL_RENDERER_SOFTWARE;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer && kind == Kind::Accelerated)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // The logical size makes SDL scale device pixels to the window, and setSurface() reads that
    // factor back into _scale.
    SDL_RenderSetLogicalSize(renderer, deviceWidth, deviceHeight);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer), _id(nextRendererId()) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        _name = info.name;
        _software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    _vertices.reserve(4 * 1024);
    _indices.reserve(6 * 1024);
}

SdlRenderer::~SdlRenderer() {
    *_alive = false;
    // SDL frees a renderer's textures with it, _layer and _white included. The flag must be false
    // by now, so that a handle released later does not free its texture a second time.
    SDL_DestroyRenderer(_renderer);
}

// A new _id makes the cached copies of this renderer stale, so gpuTexture() uploads them again
// when next asked. _layer and _white carry no id and are dropped here, to be made again on demand.
void SdlRenderer::onDeviceReset() {
    _id = nextRendererId();
    for (SDL_Texture** own : {&_layer, &_white}) {
        if (*own) SDL_DestroyTexture(*own);
        *own = nullptr;
    }
    _layerSize = {};
}

void SdlRenderer::beginFrame(int deviceWidth, int deviceHeight, std::uint32_t argb) {
    _stats = {};
    _frameWidth = float(deviceWidth), _frameHeight = float(deviceHeight);
    setSurface(_frameWidth, _frameHeight);
    // The casts keep the low byte of each shift: 0xFF102030 gives red 0x10, green 0x20, blue 0x30
    // and alpha 0xFF.
    SDL_SetRenderDrawColor(_renderer, Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24));
    SDL_RenderClear(_renderer);
}

// Drops the clip without flushing, so quads still queued for the previous surface must be sent
// before the call. The scale is read anew because SDL keeps a different one for a target texture
// than for the window.
void SdlRenderer::setSurface(float width, float height) {
    _clip.reset();
    _device = {0, 0, width, height};
    _visible = _device;
    SDL_RenderGetScale(_renderer, &_scale.x, &_scale.y);
    SDL_RenderSetClipRect(_renderer, nullptr);
}

int SdlRenderer::beginScreenLayer(const Rect& screen, int designWidth, int designHeight) {
    const float pixels = screen.width / float(designWidth) * _scale.x;  // output pixels per design pixel
    const float nearest = std::round(pixels);
    // Within a thousandth of a whole scale no smoothing is needed, and the screen is drawn
    // straight. Below half an output pixel per design pixel `nearest` is 0, which still takes the
    // layer.
    if (nearest >= 1 && std::abs(pixels - nearest) < 1e-3f) return 0;
    // A 400-wide design shown 600 output pixels wide has pixels = 1.5, so scale = 2 and the layer
    // is 800 wide before it shrinks to 600.
    const int scale = std::max(1, int(std::ceil(pixels)));
    const int width = designWidth * scale, height = designHeight * scale;
    if (!_layer || width != _layerSize.w || height != _layerSize.h) {
        if (_layer) SDL_DestroyTexture(_layer);
        // In the window's own format, which SDL's software renderer shrinks without a scratch surface.
        Uint32 format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(_renderer));
        if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
        _layer = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
        _layerSize = {0, 0, _layer ? width : 0, _layer ? height : 0};
        if (!_layer) return 0;
        // The layer replaces what lies under it instead of blending with it.
        SDL_SetTextureBlendMode(_layer, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_layer, SDL_ScaleModeLinear);
    }
    // Quads queued so far belong to the frame and must reach it before the target changes.
    flush();
    if (SDL_SetRenderTarget(_renderer, _layer) != 0) return 0;
    _layerTo = {screen.x, screen.y, screen.width, screen.height};
    setSurface(float(width), float(height));
    return scale;
}

// Valid only after beginScreenLayer() returned a scale. The last batch has to go into the layer
// before the target switches back, and setSurface() must restore the frame's scale and lift the
// clip before the layer is copied. A clip set earlier is gone afterwards.
void SdlRenderer::endScreenLayer() {
    flush();
    SDL_SetRenderTarget(_renderer, nullptr);
    setSurface(_frameWidth, _frameHeight);
    SDL_RenderCopyF(_renderer, _layer, nullptr, &_layerTo);
    ++_stats.drawCalls;
}

void SdlRenderer::setClip(const std::optional<Rect>& rect) {
    // An unchanged clip returns before the flush, so the batch can go on growing.
    if (rect == _clip) return;
    flush();
    _clip = rect;
    if (!rect) {
        _visible = _device;
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    // The pixels whose centres lie inside, as the headless renderer counts them.
    const auto edge = [](float v) { return int(std::ceil(v - 0.5f)); };
    // Pixel 10 has its centre at 10.5: a left edge of 10.5 gives ceil(10.0) = 10 and keeps it,
    // 10.6 gives 11 and leaves it out. Right and bottom are exclusive under the same rule, so
    // adjoining clips neither overlap nor leave a gap.
    int x0 = edge(rect->left()), y0 = edge(rect->top());
    int x1 = edge(rect->right()), y1 = edge(rect->bottom());
    SDL_Rect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // Taken before an empty clip is swapped for the off-surface pixel below, so _visible describes
    // the real clip.
    _visible = _device.intersection(Rect{float(clip.x), float(clip.y), float(clip.w), float(clip.h)});
    if (clip.w == 0 || clip.h == 0) clip = {-1, -1, 1, 1};  // an empty clip must still hide everything
    SDL_RenderSetClipRect(_renderer, &clip);
}

// The cache sits in the base texture, so sub-textures of one atlas share an upload. Each smoothing
// has its own copy because SDL stores the scale mode in the texture. A copy is reused while both
// renderer id and pixel version match.
SDL_Texture* SdlRenderer::gpuTexture(const Texture& texture, Smoothing smoothing) {
    Texture::GpuCopy& copy = texture.gpuCopy(smoothing);
    const Bitmap& pixels = texture.pixels();
    if (copy.handle && copy.rendererId == _id && copy.version == texture.version()) {
        return static_cast<SDL_Texture*>(copy.handle.get());
    }
    flush();  // a queued batch may still use the old copy
    SDL_Texture* gpu = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         pixels.width(), pixels.height());
    if (!gpu) return nullptr;
    SDL_UpdateTexture(gpu, nullptr, pixels.data(), pixels.width() * 4);
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, smoothing == Smoothing::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // The deleter runs when the copy is replaced or its Texture dies, which may be after this
    // renderer is gone. The weak pointer lets it find that out without keeping the flag alive.
    std::weak_ptr<bool> alive = _alive;
    copy.handle = std::shared_ptr<void>(gpu, [alive](void* t) {
        if (auto flag = alive.lock(); flag && *flag) SDL_DestroyTexture(static_cast<SDL_Texture*>(t));
    });
    copy.rendererId = _id;
    copy.version = texture.version();
    return gpu;
}

SDL_Texture* SdlRenderer::whiteTexture() {
    if (_white) return _white;
    // All four bytes are equal, so the channel order does not matter, and multiplying by white
    // leaves the vertex colour as it is.
    const std::uint32_t white = 0xFFFFFFFF;
    _white = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (!_white) return nullptr;
    SDL_UpdateTexture(_white, nullptr, &white, 4);
    SDL_SetTextureBlendMode(_white, SDL_BLENDMODE_BLEND);
    return _white;
}

// Sizes are compared in output pixels: on the software renderer a 100-pixel source shown 50 wide
// goes to geometry when smoothed, but is copied with Nearest.
bool SdlRenderer::copies(const Texture* texture, Smoothing smoothing, const DeviceQuad& quad) const {
    if (!upright(quad)) return false;
    if (!_software || !texture) return true;
    // The software renderer scales a smoothed copy through scratch surfaces; geometry needs none. (A
    // scaled one reaching past the surface makes some too: it is cut into pieces, see CopySpans.)
    const Point* c = quad.corners;
    const bool scaled = (c[1].x - c[0].x) * _scale.x != quad.source.width ||
                        (c[2].y - c[0].y) * _scale.y != quad.source.height;
    return !scaled || smoothing == Smoothing::Nearest;
}

void SdlRenderer::drawQuad(const Texture* texture, Smoothing smoothing, const DeviceQuad& quad) {
    SDL_Texture* gpu = nullptr;
    if (texture) {
        gpu = gpuTexture(*texture, smoothing);
        // A failed upload drops the quad before it is counted.
        if (!gpu) return;
    }
    ++_stats.quads;
    const SDL_Color color = vertexColor(quad);
    if (copies(texture, smoothing, quad)) return drawRect(gpu, quad, color);
    if (!gpu && !(gpu = whiteTexture())) return;
    // The two smoothings of a picture are different SDL textures, so a change of sampling ends the
    // batch too. The flush must come first, as it draws with the old _batchTexture.
    if (gpu != _batchTexture) {
        flush();
        _batchTexture = gpu;
    }
    // Untextured quads sample the middle of the single white pixel.
    float u0 = 0.5f, v0 = 0.5f, u1 = 0.5f, v1 = 0.5f;
    int textureSide = 1;
    if (texture) {
        const int w = texture->pixels().width(), h = texture->pixels().height();
        // Coordinates are fractions of the whole base bitmap: a left edge of 64 in a 256-wide
        // atlas gives 0.25.
        u0 = quad.source.left() / float(w), u1 = quad.source.right() / float(w);
        v0 = quad.source.top() / float(h), v1 = quad.source.bottom() / float(h);
        textureSide = std::max(w, h);
    }
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    SDL_Vertex corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = {{quad.corners[i].x, quad.corners[i].y}, color, uv[i]};
    if (_software) {
        // SDL rasterises in window pixels, so a scaled-up window makes every triangle larger.
        const float scale = std::max(1.0f, _scale.x * _scale.y);
        return SoftwareTriangles::append(corners, _visible, int(std::ceil(float(textureSide) * scale)),
                                         _vertices, _indices);
    }
    const int first = int(_vertices.size());
    _vertices.insert(_vertices.end(), std::begin(corners), std::end(corners));
    // Two triangles share the diagonal from top-right to bottom-left. Indices are offset by
    // `first` because the batch already holds earlier quads.
    for (int i : {0, 1, 2, 1, 3, 2}) _indices.push_back(first + i);
}

// SDL queues these calls and sends runs of them on together, with each one's colour as it was given.
void SdlRenderer::drawRect(SDL_Texture* gpu, const DeviceQuad& quad, SDL_Color color) {
    // Queued geometry was asked for earlier and must end up underneath.
    flush();
    SDL_FRect to{quad.corners[0].x, quad.corners[0].y, quad.corners[1].x - quad.corners[0].x,
                 quad.corners[2].y - quad.corners[0].y};
    ++_stats.drawCalls;
    if (!gpu) {
        SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(_renderer, &to);
        return;
    }
    const SDL_Rect from{int(quad.source.x), int(quad.source.y), int(quad.source.width),
                        int(quad.source.height)};
    // The modulation stays with the texture between draws, so it is set for each copy, even for
    // plain white.
    SDL_SetTextureColorMod(gpu, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(gpu, color.a);
    if (to.w * _scale.x == float(from.w) && to.h * _scale.y == float(from.h)) {
        // Unscaled at a fractional place: on the output pixels whose centres it covers, as the headless
        // renderer draws it (SDL's software renderer would cut the place down).
        to.x = std::ceil(to.x * _scale.x - 0.5f) / _scale.x;
        // At scale 1 a top edge of 10.7 moves to ceil(10.2) = 11, and one of 10.5 to 10. Dividing
        // by the scale returns to device pixels.
        to.y = std::ceil(to.y * _scale.y - 0.5f) / _scale.y;
    } else if (_software &&
               (to.x < 0 || to.y < 0 || to.x + to.w > _device.right() || to.y + to.h > _device.bottom())) {
        CopySpans::Span columns[CopySpans::MAX_SPANS], rows[CopySpans::MAX_SPANS];
        const int across = CopySpans::cut(from.x, from.w, to.x, to.w, _device.right(), columns);
        const int down = CopySpans::cut(from.y, from.h, to.y, to.h, _device.bottom(), rows);
        // Each row piece is paired with each column piece, so 2 columns and 3 rows make six
        // copies, still counted as one draw call.
        for (int r = 0; r < down; ++r) {
            for (int c = 0; c < across; ++c) {
                const SDL_Rect part{columns[c].source, rows[r].source, columns[c].texels, rows[r].texels};
                const SDL_FRect onto{columns[c].start, rows[r].start, columns[c].length, rows[r].length};
                SDL_RenderCopyF(_renderer, gpu, &part, &onto);
            }
        }
        return;
    }
    SDL_RenderCopyF(_renderer, gpu, &from, &to);
}

// An empty batch costs no draw call. _batchTexture is kept, so later quads of the same texture
// start a new batch without another switch.
void SdlRenderer::flush() {
    if (_indices.empty()) return;
    SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), int(_vertices.size()), _indices.data(),
                       int(_indices.size()));
    ++_stats.drawCalls;
    _vertices.clear();
    _indices.clear();
}

void SdlRenderer::endFrame() {
    flush();
    // The pointer does not own its texture, which may be released between frames.
    _batchTexture = nullptr;
    SDL_RenderPresent(_renderer);
}

}  // namespace platform
