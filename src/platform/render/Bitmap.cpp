/*
 * Holds pictures as tightly packed rows of four bytes and moves them to and from image formats
 * through SDL. The drawing methods clip their ranges first and then index one shared vector at
 * (row * width + column) * 4. Encoding lends those bytes to a temporary SDL surface, while
 * decoding copies a loaded surface into a new bitmap. Surfaces made along the way are freed before
 * the method returns.
 */
#include "platform/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/render/PixelSampler.h"

namespace platform {

namespace {
// Bytes 10 20 30 FF (hex, in R, G, B, A order) become 0xFF102030, whatever the machine's byte
// order, because the value is built by shifts.
std::uint32_t toArgb(const std::uint8_t* p) {
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}

void storeArgb(std::uint8_t* p, std::uint32_t argb) {
    p[0] = std::uint8_t(argb >> 16);
    p[1] = std::uint8_t(argb >> 8);
    p[2] = std::uint8_t(argb);
    p[3] = std::uint8_t(argb >> 24);
}

// A surface that reads and writes the bitmap's bytes in place.
SDL_Surface* wrapInSurface(const Bitmap& bitmap) {
    // The surface borrows the pixels: freeing it leaves them alone, and the bitmap must outlive
    // it. The pitch is exactly width * 4 because rows have no padding.
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.data()), bitmap.width(),
                                              bitmap.height(), 32, bitmap.width() * 4,
                                              SDL_PIXELFORMAT_RGBA32);
}

// SDL's write callback, appending to the vector that encodePng stored in data1. It returns the
// number of items, not bytes, as SDL expects.
size_t writeToVector(SDL_RWops* ops, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(ops->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}

int closeWriter(SDL_RWops* ops) {
    // Only the stream object is released; the vector belongs to encodePng.
    SDL_FreeRW(ops);
    return 0;
}
}  // namespace

// Negative sizes become 0. The vector starts zero-filled, which already is transparent black, so a
// colour of 0 needs no fill.
Bitmap::Bitmap(int width, int height, std::uint32_t argb)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _rgba(std::size_t(_width) * _height * 4) {
    if (argb != 0) fillRect(0, 0, _width, _height, argb);
}

std::uint32_t Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    return toArgb(&_rgba[(std::size_t(y) * _width + x) * 4]);
}

void Bitmap::setPixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    storeArgb(&_rgba[(std::size_t(y) * _width + x) * 4], argb);
}

void Bitmap::fillRect(int x, int y, int width, int height, std::uint32_t argb) {
    // Clipping to the bitmap: on one 10 pixels wide, x = -2 with width 5 fills columns 0 to 2. A
    // negative width or height leaves an empty range.
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + width, _width), y1 = std::min(y + height, _height);
    for (int row = y0; row < y1; ++row) {
        for (int col = x0; col < x1; ++col) storeArgb(&_rgba[(std::size_t(row) * _width + col) * 4], argb);
    }
}

void Bitmap::draw(const Bitmap& source, int x, int y) {
    // Loops run over source pixels and start where the target becomes non-negative: with y = -3
    // the first row read is source row 3, landing on row 0.
    for (int row = std::max(0, -y); row < source._height && row + y < _height; ++row) {
        for (int col = std::max(0, -x); col < source._width && col + x < _width; ++col) {
            const std::uint8_t* src = &source._rgba[(std::size_t(row) * source._width + col) * 4];
            std::uint8_t* dst = &_rgba[(std::size_t(row + y) * _width + col + x) * 4];
            blendOver(dst, src[0], src[1], src[2], src[3]);
        }
    }
}

Bitmap Bitmap::rotatedCounterClockwise() const {
    Bitmap turned(_height, _width);
    for (int row = 0; row < _height; ++row) {
        for (int col = 0; col < _width; ++col) {
            // The turned bitmap's rows are _height pixels long. In a picture 3 wide and 2 high,
            // the top-left pixel goes to row 2, column 0 and the top-right one to row 0, column 0.
            std::memcpy(&turned._rgba[(std::size_t(_width - 1 - col) * _height + row) * 4],
                        &_rgba[(std::size_t(row) * _width + col) * 4], 4);
        }
    }
    return turned;
}

Bitmap Bitmap::scaledCopy(const Rect& region, float scale, Smoothing smoothing) const {
    // Sizes round down, so a region 5 pixels wide at scale 0.5 gives 2 columns, not 3.
    int width = std::max(0, int(std::floor(region.width * scale)));
    int height = std::max(0, int(std::floor(region.height * scale)));
    Bitmap copy(width, height);
    if (width == 0 || height == 0 || scale <= 0) return copy;
    PixelSampler sampler(*this, region, smoothing);
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            // Each target pixel's centre is mapped back into the source. At scale 0.5, columns 0
            // and 1 read at offsets 1.0 and 3.0 from the region's left edge.
            sampler.sample(region.x + (col + 0.5f) / scale, region.y + (row + 0.5f) / scale,
                           &copy._rgba[(std::size_t(row) * width + col) * 4]);
        }
    }
    return copy;
}

std::vector<std::uint8_t> Bitmap::encodePng() const {
    std::vector<std::uint8_t> png;
    if (empty()) return png;
    SDL_Surface* surface = wrapInSurface(*this);
    if (!surface) return png;
    SDL_RWops* ops = SDL_AllocRW();
    if (ops) {
        ops->type = SDL_RWOPS_UNKNOWN;
        ops->hidden.unknown.data1 = &png;
        ops->write = writeToVector;
        ops->close = closeWriter;
        // The 1 has SDL_image close the stream, which ends in closeWriter, so ops must not be
        // touched afterwards. Bytes written before a failure are dropped, so the caller never gets
        // a truncated PNG.
        if (IMG_SavePNG_RW(surface, ops, 1) != 0) png.clear();
    }
    SDL_FreeSurface(surface);
    return png;
}

bool Bitmap::writePng(const std::string& path, std::string* error) const {
    SDL_Surface* surface = empty() ? nullptr : wrapInSurface(*this);
    bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    // An empty bitmap never reaches SDL, so its reason is given here; SDL_GetError could still
    // hold a message from some earlier call.
    if (!written && error) *error = empty() ? "empty bitmap" : SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    return written;
}

namespace {
// An 8-bit picture expanded through its palette straight into the bitmap: several times faster than a
// general surface conversion, which matters for the flat start-up pictures decoded at launch.
Bitmap expandPalette(const SDL_Surface& indexed) {
    const SDL_Palette& palette = *indexed.format->palette;
    // With 256 zeroed entries every 8-bit index stays inside the table, and an index past the end
    // of a short palette comes out as transparent black.
    std::array<std::array<std::uint8_t, 4>, 256> colours{};
    for (int i = 0; i < palette.ncolors && i < 256; ++i) {
        const SDL_Color& c = palette.colors[i];
        colours[std::size_t(i)] = {c.r, c.g, c.b, c.a};
    }
    Bitmap bitmap(indexed.w, indexed.h);
    std::uint8_t* out = bitmap.data();
    for (int row = 0; row < indexed.h; ++row) {
        // Surface rows lie pitch bytes apart and may be padded, so each row's start is computed
        // anew, while the packed output pointer simply runs on.
        const auto* in = static_cast<const std::uint8_t*>(indexed.pixels) + std::size_t(row) * indexed.pitch;
        for (int x = 0; x < indexed.w; ++x, out += 4) std::memcpy(out, colours[in[x]].data(), 4);
    }
    return bitmap;
}
}  // namespace

std::optional<Bitmap> Bitmap::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    SDL_RWops* ops = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it whether or not loading succeeds. Empty
    // input yields no stream and ends in the failure branch below.
    SDL_Surface* loaded = ops ? IMG_Load_RW(ops, 1) : nullptr;
    if (!loaded) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    // expandPalette looks at palette entries alone. A colour key marks its transparent index
    // outside them, so keyed pictures take the general conversion.
    if (loaded->format->format == SDL_PIXELFORMAT_INDEX8 && loaded->format->palette &&
        !SDL_HasColorKey(loaded)) {
        Bitmap bitmap = expandPalette(*loaded);
        SDL_FreeSurface(loaded);
        return bitmap;
    }
    // A file already in the bitmap's byte order needs no conversion pass.
    SDL_Surface* rgba = loaded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // After a failed conversion rgba is null and differs from loaded too, so the original is
    // released on that path as well.
    if (rgba != loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    // Copied row by row because the surface's pitch can be larger than w * 4, while the bitmap has
    // no gaps.
    Bitmap bitmap(rgba->w, rgba->h);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(bitmap.data() + std::size_t(row) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(row) * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace platform
