#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geom/Rect.h"

namespace platform {
class Texture;
}

namespace core::texture {

// One named texture atlas ("assets/" + id + ".atf" and ".xml"), loaded on demand and looked up by
// region name. Factories live in a registry for the whole run. An atlas stays loaded until `dispose`,
// or until the last of its holders (the models of the screens drawing from it) lets go of it.
class TextureFactory {
  public:
    static TextureFactory& getInstance(const std::string& id);
    // The ids of the atlases loaded now, in id order.
    static std::vector<std::string> loadedIds();

    // Makes the atlas available and calls `callback`; calls `error` once when a file cannot be read
    // after four attempts. An atlas already loaded calls back before this returns.
    void init(std::function<void()> callback, std::function<void()> error);
    // Frees the atlas now, whoever holds it.
    void dispose();
    bool isLoaded() const;
    // Holding does not load the atlas; it keeps a loaded one from being freed by another holder's
    // release. Holding twice counts once. An atlas loaded without holders stays until `dispose`.
    void hold(const void* holder);
    // Lets go; the last holder's release frees the atlas (and gives up its load).
    void release(const void* holder);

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
