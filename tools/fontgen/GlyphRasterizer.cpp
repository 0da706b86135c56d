/*
 * Loads one font face at a fixed pixel size, works out the line metrics once, and then turns code
 * points into on-or-off bitmaps. A failed set-up leaves the face null, which ok() reports; render
 * uses the face unchecked, so ok() must be tested first.
 */
#include "GlyphRasterizer.h"

#include <algorithm>
#include <cmath>

#include FT_TRUETYPE_TABLES_H

namespace fontgen {

GlyphRasterizer::GlyphRasterizer(const std::string& fontPath, int pixelSize) {
    if (FT_Init_FreeType(&_library) != 0) {
        _library = nullptr;
        return;
    }
    if (FT_New_Face(_library, fontPath.c_str(), 0, &_face) != 0 ||
        FT_Set_Pixel_Sizes(_face, 0, pixelSize) != 0) {
        if (_face) FT_Done_Face(_face);
        _face = nullptr;
        return;
    }
    // The line is the em box of the typographic metrics with a sixth of the size as leading, half above
    // and half below, so a single line centres on its field.
    const TT_OS2* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(_face, FT_SFNT_OS2));
    const double ascender = os2 ? os2->sTypoAscender : _face->ascender;
    const double descender = os2 ? os2->sTypoDescender : _face->descender;
    const double scale = static_cast<double>(pixelSize) / _face->units_per_EM;
    // Whole-number division, so sizes below 12 get no leading. At 24 px, with an ascender of 880
    // and a descender of -120 in 1000 units, the baseline is 21 + 2 = 23 and the line height 24 +
    // 4 = 28.
    const int halfLeading = pixelSize / 12;
    _baseline = static_cast<int>(std::lround(ascender * scale)) + halfLeading;
    _lineHeight = static_cast<int>(std::lround((ascender - descender) * scale)) + 2 * halfLeading;
}

GlyphRasterizer::~GlyphRasterizer() {
    // The face belongs to the library, so it has to go first.
    if (_face) FT_Done_Face(_face);
    if (_library) FT_Done_FreeType(_library);
}

std::optional<Glyph> GlyphRasterizer::render(char32_t codePoint) const {
    FT_UInt index = FT_Get_Char_Index(_face, codePoint);
    // Index 0 is the font's missing-glyph box, which must not pass for a real character.
    if (index == 0 ||
        FT_Load_Glyph(_face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0)
        return std::nullopt;
    const FT_GlyphSlot slot = _face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph glyph;
    glyph.codePoint = codePoint;
    // Advances come in 64ths of a pixel; adding 32 rounds to the nearest, so 864 (13.5 px) becomes
    // 14.
    glyph.xAdvance = static_cast<int>((slot->advance.x + 32) >> 6);
    const bool blank =
        std::all_of(bitmap.buffer, bitmap.buffer + static_cast<std::ptrdiff_t>(bitmap.rows) * bitmap.pitch,
                    [](unsigned char byte) { return byte == 0; });
    // A blank glyph keeps zero size but has its advance, and the packer gives it no room.
    if (bitmap.width == 0 || bitmap.rows == 0 || blank) return glyph;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.xOffset = slot->bitmap_left;
    glyph.yOffset = _baseline - slot->bitmap_top;
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
    for (int y = 0; y < glyph.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        for (int x = 0; x < glyph.width; ++x) {
            // Monochrome rows hold eight pixels per byte, leftmost in the highest bit: x = 10 is
            // bit 5 of row[1].
            bool on =
                bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
            glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] = on ? 255 : 0;
        }
    }
    return glyph;
}

}  // namespace fontgen
