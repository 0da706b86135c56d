#include "platform/render/Texture.h"

#include <algorithm>
#include <vector>

#include "platform/render/AtfImage.h"

namespace platform {

namespace {
// Base textures that have a restore handler; told when a renderer's device is reset. Never destroyed,
// so that textures held by other static objects can still leave it at exit.
std::vector<Texture*>& restorable() {
    static auto* textures = new std::vector<Texture*>();
    return *textures;
}
}  // namespace

TexturePtr Texture::fromBitmap(Bitmap pixels) {
    return std::make_shared<Texture>(std::move(pixels));
}

TexturePtr Texture::fromAtf(std::span<const std::uint8_t> bytes, std::string* error) {
    std::optional<Bitmap> pixels = AtfImage::decode(bytes, error);
    return pixels ? fromBitmap(std::move(*pixels)) : nullptr;
}

TexturePtr Texture::subTexture(TexturePtr parent, const Rect& region) {
    return parent ? std::make_shared<Texture>(std::move(parent), region) : nullptr;
}

Texture::Texture(Bitmap pixels)
    : _region{0, 0, float(pixels.width()), float(pixels.height())}, _pixels(std::move(pixels)) {}

Texture::Texture(TexturePtr parent, const Rect& region) : _parent(std::move(parent)) {
    const Rect& outer = _parent->region();
    Rect inParent{outer.x + region.x, outer.y + region.y, region.width, region.height};
    _region = inParent.intersection(outer);
}

Texture::~Texture() {
    std::erase(restorable(), this);
}

void Texture::upload(Bitmap pixels) {
    if (_parent) {
        _parent->upload(std::move(pixels));
        return;
    }
    _pixels = std::move(pixels);
    _region = {0, 0, float(_pixels.width()), float(_pixels.height())};
    ++_version;
}

bool Texture::uploadAtf(std::span<const std::uint8_t> bytes, std::string* error) {
    std::optional<Bitmap> pixels = AtfImage::decode(bytes, error);
    if (!pixels) return false;
    upload(std::move(*pixels));
    return true;
}

void Texture::setRestoreHandler(std::function<void()> handler) {
    std::erase(restorable(), this);
    _restoreHandler = std::move(handler);
    if (_restoreHandler) restorable().push_back(this);
}

void Texture::restoreAll() {
    // A handler may drop textures; walk a copy and skip those gone meanwhile.
    std::vector<Texture*> textures = restorable();
    for (Texture* texture : textures) {
        if (std::find(restorable().begin(), restorable().end(), texture) == restorable().end()) continue;
        std::function<void()> handler = texture->_restoreHandler;
        handler();
    }
}

}  // namespace platform
