#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/geom/Rect.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Smoothing.h"

namespace platform {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A picture the renderers can draw. Reference-counted: every image that shows a texture holds it, so
// dropping an atlas never leaves an image dangling. The pixels stay in memory, so the GPU copy can be
// made again whenever a renderer's device is reset. A sub-texture shows one region of a parent texture
// and shares its pixels.
class Texture {
  public:
    static TexturePtr fromBitmap(Bitmap pixels);
    // A texture from the bytes of an .atf file, or null with the reason in `error`.
    static TexturePtr fromAtf(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // `region` is in `parent`'s pixels and is clipped to them.
    static TexturePtr subTexture(TexturePtr parent, const Rect& region);

    explicit Texture(Bitmap pixels);
    Texture(TexturePtr parent, const Rect& region);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    float width() const { return _region.width; }
    float height() const { return _region.height; }
    // This texture's area in the pixels of the texture that owns them.
    const Rect& region() const { return _region; }
    // The texture that owns the pixels (itself unless it is a sub-texture).
    const Texture& base() const { return _parent ? _parent->base() : *this; }
    const Bitmap& pixels() const { return base()._pixels; }
    // Changes whenever the pixels are replaced; renderers upload again when it moves.
    std::uint64_t version() const { return base()._version; }

    // Replaces the pixels (of the base texture). A sub-texture keeps its region.
    void upload(Bitmap pixels);
    bool uploadAtf(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    // Called when a renderer's device has been reset, before the textures are drawn again.
    void setRestoreHandler(std::function<void()> handler);
    // Runs the restore handler of every live texture that has one.
    static void restoreAll();

    // Per-renderer cache of the GPU copy, one per sampling mode. Only renderers use it.
    struct GpuCopy {
        std::shared_ptr<void> handle;
        std::uint64_t rendererId = 0;
        std::uint64_t version = 0;
    };
    GpuCopy& gpuCopy(Smoothing smoothing) const { return base()._gpu[smoothing == Smoothing::Linear]; }

  private:
    TexturePtr _parent;
    Rect _region;
    Bitmap _pixels;
    std::uint64_t _version = 1;
    std::function<void()> _restoreHandler;
    mutable GpuCopy _gpu[2];
};

}  // namespace platform
