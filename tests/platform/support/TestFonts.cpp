/*
 * Makes in memory the two things a bitmap font is parsed from: a page of glyph pictures as a
 * texture and an XML description of where each glyph lies on it. One builder uses plain white
 * blocks, the other rasterizes an installed TrueType font with FreeType. Both collect one char
 * element per glyph, then wrap them in a header whose page size matches the bitmap.
 */
#include "platform/support/TestFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <set>

#include "platform/render/Texture.h"
#include "platform/text/Utf8.h"

namespace testing_support {

namespace {
constexpr const char* DOT_GOTHIC = "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";

// `chars` goes in verbatim, so it must already be finished char elements. Sizes are cut to whole
// numbers; the base is 80% of the line height, 16 for a line of 20.
std::string fntXml(float size, float lineHeight, int pageW, int pageH, const std::string& chars) {
    return "<font><info face=\"test\" size=\"" + std::to_string(int(size)) + "\"/><common lineHeight=\"" +
           std::to_string(int(lineHeight)) + "\" base=\"" + std::to_string(int(lineHeight * 0.8f)) +
           "\" scaleW=\"" + std::to_string(pageW) + "\" scaleH=\"" + std::to_string(pageH) +
           "\" pages=\"1\"/><pages><page id=\"0\" file=\"test.png\"/></pages><chars>" + chars +
           "</chars></font>";
}

std::string charXml(char32_t id, int x, int y, int w, int h, int xo, int yo, int adv) {
    return "<char id=\"" + std::to_string(unsigned(id)) + "\" x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y) + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" xoffset=\"" + std::to_string(xo) + "\" yoffset=\"" + std::to_string(yo) + "\" xadvance=\"" +
           std::to_string(adv) + "\" page=\"0\"/>";
}
}  // namespace

platform::BitmapFontPtr blockFont(const std::u32string& characters) {
    const int count = int(characters.size());
    platform::Bitmap page(count * 8, 16, 0xFFFFFFFF);
    std::string chars;
    for (int i = 0; i < count; ++i) {
        // A space has an advance but no picture.
        const bool blank = characters[std::size_t(i)] == U' ';
        chars += charXml(characters[std::size_t(i)], i * 8, 0, blank ? 0 : 8, blank ? 0 : 16, 1, 2, 10);
    }
    return platform::BitmapFont::parse(platform::Texture::fromBitmap(std::move(page)),
                                       fntXml(20, 20, count * 8, 16, chars));
}

platform::BitmapFontPtr dotGothicFont(const std::string& utf8Text, int pixelSize) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    if (FT_New_Face(library, DOT_GOTHIC, 0, &face) != 0) {
        FT_Done_FreeType(library);
        return nullptr;
    }
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
    // FreeType's metrics are in 1/64 pixel, hence the shift by 6.
    const int lineHeight = int(face->size->metrics.height >> 6);
    const int ascender = int(face->size->metrics.ascender >> 6);

    // A repeated character gets one cell and one char element.
    std::set<char32_t> unique;
    for (char32_t c : platform::decodeUtf8(utf8Text)) unique.insert(c);
    const int cell = pixelSize * 2;
    const int columns = 16;
    // At least one row, so an empty text still gives a page; 16 characters give two rows, the
    // second unused.
    const int rows = int(unique.size()) / columns + 1;
    platform::Bitmap page(columns * cell, rows * cell);
    std::string chars;
    int index = 0;
    for (char32_t c : unique) {
        // A character that fails to load takes no cell, since `index` stays put.
        if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        const int x0 = (index % columns) * cell, y0 = (index / columns) * cell;
        const int w = std::min(int(g->bitmap.width), cell), h = std::min(int(g->bitmap.rows), cell);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Mono bitmaps pack eight pixels into a byte, the leftmost in the top bit: x = 10
                // is bit 0x20 of the row's second byte.
                const unsigned char byte = g->bitmap.buffer[y * g->bitmap.pitch + x / 8];
                if (byte & (0x80 >> (x % 8))) page.setPixel(x0 + x, y0 + y, 0xFFFFFFFF);
            }
        }
        // `bitmap_top` counts up from the baseline but the y offset counts down from the ascender:
        // 14 and 12 give 2.
        chars += charXml(c, x0, y0, w, h, g->bitmap_left, ascender - g->bitmap_top, int(g->advance.x >> 6));
        ++index;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    // Taken before the move, because function arguments are evaluated in no fixed order.
    const int pageW = page.width(), pageH = page.height();
    return platform::BitmapFont::parse(platform::Texture::fromBitmap(std::move(page)),
                                       fntXml(float(pixelSize), float(lineHeight), pageW, pageH, chars));
}

}  // namespace testing_support
