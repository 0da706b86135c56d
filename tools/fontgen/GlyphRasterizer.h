#pragma once

#include <optional>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "Glyph.h"

namespace fontgen {

// Renders characters of a TrueType font with FreeType's monochrome rasteriser: every pixel is fully on or
// off, so the glyphs stay crisp when drawn without smoothing.
class GlyphRasterizer {
  public:
    GlyphRasterizer(const std::string& fontPath, int pixelSize);
    ~GlyphRasterizer();
    GlyphRasterizer(const GlyphRasterizer&) = delete;
    GlyphRasterizer& operator=(const GlyphRasterizer&) = delete;

    bool ok() const { return _face != nullptr; }
    // The glyph of a character, or nothing when the font has none for it.
    std::optional<Glyph> render(char32_t codePoint) const;
    int lineHeight() const { return _lineHeight; }
    int baseline() const { return _baseline; }  // from the line's top

  private:
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
    int _lineHeight = 0;
    int _baseline = 0;
};

}  // namespace fontgen
