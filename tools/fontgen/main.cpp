// fontgen TTF SIZE NAME OUT_DIR SOURCE_ROOT: rasterises the characters the game needs (see CharacterSet)
// from a TrueType font into a BMFont page and description.
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "BmFontWriter.h"
#include "CharacterSet.h"
#include "GlyphRasterizer.h"
#include "PagePacker.h"

namespace {
constexpr int kMaxPageSide = 2048;
}

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: fontgen TTF SIZE NAME OUT_DIR SOURCE_ROOT\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    fontgen::GlyphRasterizer rasterizer(argv[1], size);
    if (size <= 0 || !rasterizer.ok()) {
        std::fprintf(stderr, "fontgen: cannot open %s at %s px\n", argv[1], argv[2]);
        return 1;
    }
    const std::set<char32_t> base = fontgen::CharacterSet::base();
    std::set<char32_t> wanted = base;
    const std::set<char32_t> used = fontgen::CharacterSet::fromSources(argv[5]);
    wanted.insert(used.begin(), used.end());

    std::vector<fontgen::Glyph> glyphs;
    for (char32_t c : wanted) {
        if (auto glyph = rasterizer.render(c)) {
            glyphs.push_back(std::move(*glyph));
        } else if (!base.count(c)) {
            // Not fatal here: the asset test names every used character the font cannot draw.
            std::fprintf(stderr, "fontgen: warning: %s has no glyph for U+%04X\n", argv[1],
                         static_cast<unsigned>(c));
        }
    }
    fontgen::PagePacker::Page page = fontgen::PagePacker::pack(glyphs, kMaxPageSide);
    if (page.width == 0) {
        std::fprintf(stderr, "fontgen: %zu glyphs do not fit on a %d px page\n", glyphs.size(), kMaxPageSide);
        return 1;
    }
    fontgen::BmFontWriter::Metrics metrics{size, rasterizer.lineHeight(), rasterizer.baseline()};
    if (!fontgen::BmFontWriter::write(argv[4], argv[3], metrics, glyphs, page)) {
        std::fprintf(stderr, "fontgen: cannot write %s/%s\n", argv[4], argv[3]);
        return 1;
    }
    std::printf("fontgen: %zu glyphs on a %dx%d page\n", glyphs.size(), page.width, page.height);
    return 0;
}
