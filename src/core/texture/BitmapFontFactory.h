#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/texture/PendingLoad.h"

namespace platform {
class BitmapFont;
}

namespace core::texture {

// One bitmap font ("assets/fonts/" + id + ".png" and ".fnt"), loaded on demand and registered with the
// text display under its id. Factories live in a registry for the whole run.
class BitmapFontFactory {
  public:
    static BitmapFontFactory& getInstance(const std::string& id);

    // Loads and registers the font, then calls `callback`; at once when it is loaded already. Each file
    // is read once; a failure is logged and calls `error` (when given) instead. A second `init` during
    // a load joins it.
    void init(std::function<void()> callback, std::function<void()> error = nullptr);
    // Removes the font from the text display's registry and frees it.
    void dispose();
    bool isLoaded() const { return _font != nullptr; }
    const std::string& id() const { return _id; }

    BitmapFontFactory(const BitmapFontFactory&) = delete;
    BitmapFontFactory& operator=(const BitmapFontFactory&) = delete;

  private:
    explicit BitmapFontFactory(std::string id) : _id(std::move(id)) {}
    void load();
    bool build(const std::vector<std::uint8_t>& png, const std::string& fnt);

    std::string _id;
    std::shared_ptr<platform::BitmapFont> _font;
    PendingLoad _pending;
};

}  // namespace core::texture
