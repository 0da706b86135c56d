/*
 * Turns one line of UTF-8 text into a one-bit picture through FreeType. Measuring and rendering
 * both decode the text, set the pixel size on the shared face and load glyph after glyph, so these
 * const methods still change the face, and one Font must not be used from two threads at once.
 * Rendering takes its picture width from measuring, so both must skip and advance alike.
 */
#include "Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace artgen {

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The lead byte keeps 5, 4 or 3 bits. For C3 A9 that is 3, and (3 << 6) | 0x29 gives
        // U+00E9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

Font::Font(const std::filesystem::path& ttf) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType did not start");
    if (FT_New_Face(library_, ttf.c_str(), 0, &face_) != 0)
        throw std::runtime_error("cannot open font " + ttf.string());
}

Font::~Font() {
    // The face belongs to the library, so it has to go first.
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
}

int Font::measure(const std::string& utf8, int size, int tracking) const {
    FT_Set_Pixel_Sizes(face_, 0, size);
    int width = 0, letters = 0;
    for (char32_t cp : decodeUtf8(utf8)) {
        if (FT_Load_Char(face_, cp, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0) continue;
        // Advances are in 1/64 pixel.
        width += static_cast<int>(face_->glyph->advance.x >> 6);
        ++letters;
    }
    return width + tracking * std::max(0, letters - 1);
}

Image Font::render(const std::string& utf8, int size, int tracking) const {
    FT_Set_Pixel_Sizes(face_, 0, size);
    const int ascender = static_cast<int>(face_->size->metrics.ascender >> 6);
    // FreeType's descender is negative below the baseline, hence the sign.
    const int descender = static_cast<int>(-face_->size->metrics.descender >> 6);
    Image out(measure(utf8, size, tracking), ascender + descender);
    const int baseline = ascender;
    int penX = 0;
    const Rgba white{255, 255, 255, 255};
    for (char32_t cp : decodeUtf8(utf8)) {
        if (FT_Load_Char(face_, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) continue;
        const FT_GlyphSlot g = face_->glyph;
        const FT_Bitmap& bm = g->bitmap;
        for (unsigned row = 0; row < bm.rows; ++row)
            for (unsigned col = 0; col < bm.width; ++col) {
                // Eight pixels to a byte, leftmost in the highest bit: column 10 is byte 1, mask
                // 0x20.
                const unsigned char byte = bm.buffer[row * bm.pitch + col / 8];
                if (byte & (0x80 >> (col % 8)))
                    out.set(penX + g->bitmap_left + static_cast<int>(col),
                            baseline - g->bitmap_top + static_cast<int>(row), white);
            }
        penX += static_cast<int>(g->advance.x >> 6) + tracking;
    }
    return out;
}

}  // namespace artgen
