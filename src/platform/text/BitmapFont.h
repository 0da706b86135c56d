#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/geom/Rect.h"
#include "platform/render/Texture.h"

namespace platform {

// A font drawn from one glyph page, described by an AngelCode BMFont file in its XML form. Fonts are
// registered under an id; text fields name the id.
class BitmapFont {
  public:
    struct Glyph {
        Rect source;  // on the page, in pixels
        float xOffset = 0;
        float yOffset = 0;
        float xAdvance = 0;
    };

    // The font of `fntXml` drawn from `page`, or null with the reason in `error`.
    static std::shared_ptr<BitmapFont> parse(TexturePtr page, std::string_view fntXml,
                                             std::string* error = nullptr);

    const std::string& face() const { return _face; }
    // The size the glyphs were drawn at; a text field at this size draws them unscaled.
    float size() const { return _size; }
    float lineHeight() const { return _lineHeight; }
    float baseline() const { return _baseline; }
    const TexturePtr& texture() const { return _page; }
    // Null for a character the font does not have.
    const Glyph* glyph(char32_t codePoint) const;
    float kerning(char32_t first, char32_t second) const;

    // The font registry. Registering under an id in use replaces that font.
    static void registerFont(const std::string& id, std::shared_ptr<BitmapFont> font);
    static void unregisterFont(std::string_view id);
    static std::shared_ptr<BitmapFont> find(std::string_view id);
    // Changes whenever the registry does, so text fields can lay out again.
    static std::uint64_t registryVersion();

  private:
    TexturePtr _page;
    std::string _face;
    float _size = 0;
    float _lineHeight = 0;
    float _baseline = 0;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, float> _kernings;
};

using BitmapFontPtr = std::shared_ptr<BitmapFont>;

}  // namespace platform
