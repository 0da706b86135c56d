/*
 * Checks the built bitmap font: its description must have a glyph for each character needed, and
 * its page must hold those glyphs unsmoothed and apart. The fixture parses the description anew
 * for each test into a map from code point to rectangle, which both tests read. One compares the
 * map with the characters found in the sources, so a text with a new character fails until the
 * font has it; the other follows the rectangles into the image.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "CharacterSet.h"
#include "game/support/TestPaths.h"

namespace {

const std::string kFontFolder = testing_support::testAssetDir() + "/fonts/";

// A glyph's place on the page in pixels; width and height are both 0 for a character that draws
// nothing.
struct GlyphRect {
    int x, y, width, height;
};

// A power of two has a single bit set, so n - 1 shares none with it: 1024 & 1023 is 0, while 1000
// & 999 is 992. Zero would pass that test, hence n > 0, which also rejects a missing attribute.
bool isPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

// Texts that must always be drawable, whatever the sources hold today: every kana and the
// punctuation of the game's messages.
std::set<char32_t> alwaysNeeded() {
    std::set<char32_t> needed;
    for (char32_t c = 0x20; c <= 0x7E; ++c) needed.insert(c);
    for (char32_t c = 0x3041; c <= 0x3093; ++c) needed.insert(c);  // ぁ … ん
    for (char32_t c = 0x30A1; c <= 0x30F6; ++c) needed.insert(c);  // ァ … ヶ
    fontgen::CharacterSet::addFromText("ー・、。「」『』【】！？：（）～…", needed);
    return needed;
}

class FontAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works on an empty
        // map.
        ASSERT_TRUE(_description.load_file((kFontFolder + "DotGothic24.fnt").c_str()))
            << "DotGothic24.fnt unreadable";
        _font = _description.child("font");
        for (pugi::xml_node c : _font.child("chars").children("char")) {
            _glyphs[static_cast<char32_t>(c.attribute("id").as_uint())] =
                GlyphRect{c.attribute("x").as_int(), c.attribute("y").as_int(), c.attribute("width").as_int(),
                          c.attribute("height").as_int()};
        }
    }

    // Owns the parsed tree; _font is only a handle into it and is valid as long as this lives.
    pugi::xml_document _description;
    pugi::xml_node _font;
    std::map<char32_t, GlyphRect> _glyphs;
};

TEST_F(FontAssets, EveryCharacterOfTheGameTextsAndDataHasAGlyph) {
    std::set<char32_t> needed = alwaysNeeded();
    std::set<char32_t> used = fontgen::CharacterSet::fromSources(testing_support::sourceDir());
    needed.insert(used.begin(), used.end());
    for (char32_t c : needed)
        EXPECT_TRUE(_glyphs.count(c)) << "no glyph for U+" << std::hex << static_cast<unsigned>(c);
}

TEST_F(FontAssets, PageIsACrispPowerOfTwoImageHoldingEveryGlyphApart) {
    pugi::xml_node common = _font.child("common");
    const int width = common.attribute("scaleW").as_int();
    const int height = common.attribute("scaleH").as_int();
    EXPECT_TRUE(isPowerOfTwo(width) && isPowerOfTwo(height) && width <= 2048 && height <= 2048);
    EXPECT_EQ(common.attribute("pages").as_int(), 1);
    EXPECT_GT(common.attribute("lineHeight").as_int(), 0);
    EXPECT_STREQ(_font.child("pages").child("page").attribute("file").as_string(), "DotGothic24.png");

    SDL_Surface* loaded = IMG_Load((kFontFolder + "DotGothic24.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 means the byte order R, G, B, A on any machine, so byte 3 of a pixel is its alpha
    // whatever format the PNG had.
    SDL_Surface* page = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->w, width);
    EXPECT_EQ(page->h, height);
    const auto* pixels = static_cast<const Uint8*>(page->pixels);
    // Rows are pitch bytes apart, which may be more than 4 * w.
    auto alphaAt = [&](int x, int y) { return pixels[y * page->pitch + x * 4 + 3]; };

    // White glyphs, fully on or fully off: nothing smoothed.
    int stray = 0;
    for (int y = 0; y < page->h; ++y)
        for (int x = 0; x < page->w; ++x) {
            const Uint8* p = pixels + y * page->pitch + x * 4;
            // The colour of clear pixels does not matter. Counting them gives one failure for the
            // page instead of one per pixel.
            if ((p[3] != 0 && p[3] != 255) || (p[3] == 255 && (p[0] != 255 || p[1] != 255 || p[2] != 255)))
                ++stray;
        }
    EXPECT_EQ(stray, 0) << "pixels that are neither clear nor solid white";

    std::vector<std::pair<char32_t, GlyphRect>> drawn;
    for (const auto& [c, r] : _glyphs) {
        // Glyphs without a size have no ink to look for and cannot overlap, so they stay out of
        // drawn.
        if (r.width == 0 && r.height == 0) continue;
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height)
            << "glyph U+" << std::hex << static_cast<unsigned>(c) << " leaves the page";
        bool inked = false;
        for (int y = r.y; y < r.y + r.height && !inked; ++y)
            for (int x = r.x; x < r.x + r.width && !inked; ++x) inked = alphaAt(x, y) == 255;
        EXPECT_TRUE(inked) << "glyph U+" << std::hex << static_cast<unsigned>(c) << " is blank";
        drawn.emplace_back(c, r);
    }
    // pixels and alphaAt point into the page, so it is freed only after the last glyph is read;
    // the comparison below needs just the rectangles.
    SDL_FreeSurface(page);
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const GlyphRect& a = drawn[i].second;
            const GlyphRect& b = drawn[j].second;
            // Rectangles that only touch do not overlap: one ending at x 10 and one starting there
            // give 10 < 10, which is false.
            bool overlap =
                a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
            EXPECT_FALSE(overlap) << std::hex << "U+" << static_cast<unsigned>(drawn[i].first)
                                  << " overlaps U+" << static_cast<unsigned>(drawn[j].first);
        }
}

}  // namespace
