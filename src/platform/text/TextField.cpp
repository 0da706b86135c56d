/*
 * Lays text out into placed glyphs and draws them. Setters that affect the layout only mark it
 * dirty; measuring or rendering then calls layout, which rebuilds the cached glyphs, bounds and
 * line figures if a setter ran or the font registry changed. Layout decodes the text, breaks it
 * into lines in the font's units, then aligns each line and scales it into the field's space.
 * Colour, smoothing and the revealed count are read in render, so changing them keeps the cached
 * layout.
 */
#include "platform/text/TextField.h"

#include <cmath>
#include <string_view>

#include "platform/render/Painter.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {
// Lets a box made exactly as tall as its lines keep them all despite rounding.
constexpr float FIT_TOLERANCE = 0.01f;

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Characters that must not begin a line; they stay at the end of the line before.
bool mayNotStartLine(char32_t c) {
    static constexpr std::u32string_view closing =
        U"、。，．,.!?！？」』）)]｝}ー…・：；:;ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
    return closing.find(c) != std::u32string_view::npos;
}

// One character of an unaligned line. Its x is in font units from the line's left edge, with
// kerning included, and its source index lets a word wrap go back to it.
struct LaidChar {
    const BitmapFont::Glyph* glyph;
    std::size_t source;  // index in the code points
    float x;
};
}  // namespace

TextField::TextField(float width, float height, std::string text, std::string fontId, float fontSize,
                     std::uint32_t rgb)
    : _width(width),
      _height(height),
      _text(std::move(text)),
      _fontId(std::move(fontId)),
      _fontSize(fontSize),
      _color(rgb & 0xFFFFFF) {
    setTouchable(false);
}

void TextField::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    invalidate();
}

std::string TextField::revealedText() const {
    std::size_t end = 0, characters = 0;
    // A character begins at every byte that is not a continuation byte (10xxxxxx).
    for (; end < _text.size(); ++end) {
        const bool begins = (static_cast<unsigned char>(_text[end]) & 0xC0) != 0x80;
        // Stops at the first byte of the first hidden character, so no character is cut. For "aéb"
        // with 2 revealed, byte 2 continues the é and byte 3 begins the third character, so 3
        // bytes are kept.
        if (begins && characters++ == _revealed) break;
    }
    return _text.substr(0, end);
}

void TextField::setFontId(std::string fontId) {
    _fontId = std::move(fontId);
    invalidate();
}

void TextField::setFontSize(float size) {
    _fontSize = size;
    invalidate();
}

void TextField::setHAlign(HAlign align) {
    _hAlign = align;
    invalidate();
}

void TextField::setVAlign(VAlign align) {
    _vAlign = align;
    invalidate();
}

void TextField::setWordWrap(bool wrap) {
    _wordWrap = wrap;
    invalidate();
}

void TextField::resize(float width, float height) {
    _width = width, _height = height;
    invalidate();
}

Rect TextField::textBounds() const {
    layout();
    return _textBounds;
}

int TextField::numLines() const {
    layout();
    return _numLines;
}

float TextField::linesHeight() const {
    layout();
    return _linesHeight;
}

void TextField::render(Painter& painter) const {
    layout();
    if (!_font) return;
    for (const PlacedGlyph& g : _glyphs) {
        // The index counts undrawn characters too: showing both letters of "a b" takes a count of
        // 3.
        if (g.character >= _revealed) break;  // the glyphs are in the text's order
        painter.drawTexture(*_font->texture(), g.source, g.dest, _smoothing, _color);
    }
}

void TextField::layout() const {
    if (!_dirty && _fontRegistryVersion == BitmapFont::registryVersion()) return;
    // Flag and version are stored before the early return below, so a missing font or empty text
    // is not tried again until something changes.
    _dirty = false;
    ++_layoutCount;
    _fontRegistryVersion = BitmapFont::registryVersion();
    _font = BitmapFont::find(_fontId);
    _glyphs.clear();
    _textBounds = {};
    _numLines = 0;
    _linesHeight = 0;
    if (!_font || _text.empty()) return;

    // Work in the font's units, then scale into the field's space.
    const float scale = _fontSize > 0 ? _fontSize / _font->size() : 1;
    // A font of size 32 shown at 16 has scale 0.5, so a box 200 wide holds 400 font units.
    const float boxWidth = _width / scale, boxHeight = _height / scale, lineHeight = _font->lineHeight();
    const std::u32string codePoints = decodeUtf8(_text);

    std::vector<LaidChar> line;
    std::vector<std::vector<LaidChar>> lines;
    float penX = 0;
    char32_t previous = 0;
    int lastSpace = -1;
    bool full = false;
    auto finishLine = [&] {
        // The first line is taken whatever its height. With lines of 20 in a box of 50, two lines
        // fit and the third, needing 60, sets full and ends the layout.
        if (!lines.empty() && float(lines.size() + 1) * lineHeight > boxHeight + FIT_TOLERANCE) {
            full = true;
            return;
        }
        lines.push_back(std::move(line));
        line.clear();
        penX = 0, previous = 0, lastSpace = -1;
    };

    std::size_t i = 0;
    while (i < codePoints.size() && !full) {
        const char32_t c = codePoints[i];
        if (c == U'\n') {
            finishLine();
            ++i;
            continue;
        }
        const BitmapFont::Glyph* glyph = c == U'\r' ? nullptr : _font->glyph(c);
        if (!glyph) {
            ++i;
            continue;
        }
        const float x = penX + (previous ? _font->kerning(previous, c) : 0);
        // Measured to the right edge of the glyph's image, not to its advance, so blank space
        // after the last glyph forces no wrap.
        const bool overflows = x + glyph->xOffset + glyph->source.width > boxWidth;
        // Spaces and closing punctuation may hang over the edge. An empty line takes even a glyph
        // wider than the box; otherwise the loop would never get past it.
        if (_wordWrap && overflows && !line.empty() && !isSpace(c) && !mayNotStartLine(c)) {
            if (lastSpace >= 0) {
                // Break at the last space: it is dropped and what followed it starts the next line.
                i = line[std::size_t(lastSpace)].source + 1;
                line.resize(std::size_t(lastSpace));
            }
            // When the line has no space, i is unchanged and the same character is tried again on
            // the new line.
            finishLine();
            continue;
        }
        line.push_back({glyph, i, x});
        if (isSpace(c)) lastSpace = int(line.size()) - 1;
        penX = x + glyph->xAdvance;
        previous = c;
        ++i;
    }
    // Finishes a last line that no line break ended. A final break adds no empty line, so "a\n" is
    // one line.
    if (!full && (!line.empty() || codePoints.back() != U'\n')) finishLine();
    if (lines.empty()) return;

    _numLines = int(lines.size());
    const float textHeight = float(lines.size()) * lineHeight;
    _linesHeight = textHeight * scale;
    float top = 0;
    // Rounded down to whole font units; text taller than the box gets a negative top and sticks
    // out at both ends.
    if (_vAlign == VAlign::Center) top = std::floor((boxHeight - textHeight) / 2);
    if (_vAlign == VAlign::Bottom) top = boxHeight - textHeight;

    bool any = false;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const auto& laid = lines[row];
        // The line's width ends at the advance of its last character that is not a space.
        float lineWidth = 0;
        for (const LaidChar& ch : laid) {
            if (!isSpace(codePoints[ch.source])) lineWidth = ch.x + ch.glyph->xAdvance;
        }
        float left = 0;
        if (_hAlign == HAlign::Center) left = std::floor((boxWidth - lineWidth) / 2);
        if (_hAlign == HAlign::Right) left = boxWidth - lineWidth;
        for (const LaidChar& ch : laid) {
            const BitmapFont::Glyph& g = *ch.glyph;
            if (g.source.isEmpty()) continue;
            Rect dest{(left + ch.x + g.xOffset) * scale, (top + float(row) * lineHeight + g.yOffset) * scale,
                      g.source.width * scale, g.source.height * scale};
            _glyphs.push_back({g.source, dest, ch.source});
            // The first glyph replaces the empty rectangle, which could otherwise stretch the
            // bounds to (0, 0).
            _textBounds = any ? _textBounds.united(dest) : dest;
            any = true;
        }
    }
}

}  // namespace platform
