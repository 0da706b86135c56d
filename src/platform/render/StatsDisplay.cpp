/*
 * Draws a line of frame statistics as small filled squares through the painter, with no texture
 * involved. update() formats the numbers into _text, which localBounds() measures and render()
 * turns into blocks by way of glyphRows(). Sizes are multiples of _pixel.
 */
#include "platform/render/StatsDisplay.h"

#include <cstdio>
#include <cstring>

#include "platform/render/Painter.h"

namespace platform {

namespace {
constexpr int GLYPH_W = 3, GLYPH_H = 5;

// Rows of a 3x5 glyph, top first, 3 bits each (bit 2 is the left column).
const std::uint8_t* glyphRows(char c) {
    static const std::uint8_t digits[10][GLYPH_H] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
    static const std::uint8_t F[GLYPH_H] = {7, 4, 6, 4, 4}, P[GLYPH_H] = {6, 5, 6, 4, 4},
                              S[GLYPH_H] = {7, 4, 7, 1, 7}, D[GLYPH_H] = {6, 5, 5, 5, 6},
                              C[GLYPH_H] = {7, 4, 4, 4, 7};
    if (c >= '0' && c <= '9') return digits[c - '0'];
    switch (c) {
        case 'F':
            return F;
        case 'P':
            return P;
        case 'S':
            return S;
        case 'D':
            return D;
        case 'C':
            return C;
        default:
            // Characters without a glyph, such as the space, give null.
            return nullptr;
    }
}
}  // namespace

void StatsDisplay::update(int framesPerSecond, int drawCalls) {
    // Text beyond MAX_CHARS is cut off and still ends in a zero, which strlen() and the loop in
    // render() rely on.
    std::snprintf(_text, sizeof _text, "FPS %d DC %d", framesPerSecond, drawCalls);
}

Rect StatsDisplay::localBounds() const {
    const float advance = (GLYPH_W + 1) * _pixel;
    // With _pixel = 3, the ten characters of "FPS 0 DC 0" give 10 * 12 + 6 = 126 by 7 * 3 = 21.
    return {0, 0, float(std::strlen(_text)) * advance + _pixel * 2, (GLYPH_H + 2) * _pixel};
}

void StatsDisplay::render(Painter& painter) const {
    painter.fillRect(localBounds(), 0x000000);
    const float advance = (GLYPH_W + 1) * _pixel;
    for (std::size_t i = 0; _text[i]; ++i) {
        const std::uint8_t* rows = glyphRows(_text[i]);
        // A skipped character still advances i, which leaves its gap.
        if (!rows) continue;
        for (int row = 0; row < GLYPH_H; ++row) {
            for (int col = 0; col < GLYPH_W; ++col) {
                if (!(rows[row] & (4 >> col))) continue;
                painter.fillRect({_pixel + float(i) * advance + float(col) * _pixel,
                                  _pixel + float(row) * _pixel, _pixel, _pixel},
                                 0x00FF00);
            }
        }
    }
}

}  // namespace platform
