#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/geom/Rect.h"

namespace platform {
class Texture;
}

namespace core::texture {

// One named texture atlas ("assets/" + id + ".atf" and ".xml"), loaded on demand and looked up by
// region name. Factories live in a registry for the whole run; an atlas stays loaded until `dispose`.
class TextureFactory {
  public:
    static TextureFactory& getInstance(const std::string& id);

    // Makes the atlas available and calls `callback`; calls `error` once when a file cannot be read
    // after four attempts. An atlas already loaded calls back before this returns.
    void init(std::function<void()> callback, std::function<void()> error);
    void dispose();
    bool isLoaded() const;

    const std::string& id() const;
    // Region rectangle in texture pixels.
    platform::Rect getRegion(const std::string& name) const;
    // The region's trim frame, or none when the picture is not trimmed.
    std::optional<platform::Rect> getFrame(const std::string& name) const;
    bool hasRegion(const std::string& name) const;
    // The region as a texture of its own (for tiled and scrolling backgrounds).
    std::shared_ptr<platform::Texture> getTexture(const std::string& name) const;
    // The whole atlas texture, given to slice images together with a region.
    std::shared_ptr<platform::Texture> texture() const;

    ~TextureFactory();
    TextureFactory(const TextureFactory&) = delete;
    TextureFactory& operator=(const TextureFactory&) = delete;

  private:
    explicit TextureFactory(std::string id);
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace core::texture
