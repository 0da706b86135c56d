#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/render/Smoothing.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextAlign.h"

namespace platform {

// UTF-8 text drawn with a registered bitmap font inside a box. "\n" breaks a line, a "\r" draws
// nothing, and lines wrap at the box width (at a space when the line has one, else at any character,
// keeping closing punctuation off the start of a line). Lines that do not fit the box height are left
// out, except the first. Untouchable by default.
//
// A text being typed out is set whole and revealed a character at a time: the layout is that of the
// whole text (so a word never jumps to the next line as it grows) and revealing lays out nothing again.
class TextField : public DisplayObject {
  public:
    static constexpr std::size_t ALL_CHARACTERS = std::size_t(-1);

    // A font size of 0 draws the font at its own size.
    TextField(float width, float height, std::string text = {}, std::string fontId = {}, float fontSize = 0,
              std::uint32_t rgb = 0xFFFFFF);

    const std::string& text() const { return _text; }
    void setText(std::string text);
    // Draws only the text's first `count` characters (code points); ALL_CHARACTERS, the default, draws
    // them all. Setting the text keeps the count.
    void setRevealedCharacters(std::size_t count) { _revealed = count; }
    std::size_t revealedCharacters() const { return _revealed; }
    // The part of the text drawn: its first revealed characters.
    std::string revealedText() const;
    const std::string& fontId() const { return _fontId; }
    void setFontId(std::string fontId);
    float fontSize() const { return _fontSize; }
    void setFontSize(float size);
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) { _color = rgb & 0xFFFFFF; }
    HAlign hAlign() const { return _hAlign; }
    void setHAlign(HAlign align);
    VAlign vAlign() const { return _vAlign; }
    void setVAlign(VAlign align);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);
    void setSmoothing(Smoothing smoothing) { _smoothing = smoothing; }
    // The box, unscaled.
    float boxWidth() const { return _width; }
    float boxHeight() const { return _height; }
    void resize(float width, float height);

    // The bounds of the drawn glyphs in the field's own space; empty at (0, 0) when nothing is drawn.
    Rect textBounds() const;
    // Lines laid out (and drawn).
    int numLines() const;
    // The height of the laid-out lines, line spacing included: the box height that fits them all.
    float linesHeight() const;
    // How often the text has been laid out, to show what a change of it costs.
    std::uint64_t layoutCount() const { return _layoutCount; }

    void render(Painter& painter) const override;

  protected:
    Rect localBounds() const override { return {0, 0, _width, _height}; }

  private:
    struct PlacedGlyph {
        Rect source;
        Rect dest;
        std::size_t character;  // index of its code point in the text
    };

    void invalidate() { _dirty = true; }
    void layout() const;

    float _width, _height;
    std::string _text;
    std::string _fontId;
    float _fontSize;
    std::uint32_t _color;
    HAlign _hAlign = HAlign::Left;
    VAlign _vAlign = VAlign::Top;
    bool _wordWrap = true;
    Smoothing _smoothing = Smoothing::Linear;
    std::size_t _revealed = ALL_CHARACTERS;

    mutable bool _dirty = true;
    mutable std::uint64_t _fontRegistryVersion = 0;
    mutable BitmapFontPtr _font;
    mutable std::vector<PlacedGlyph> _glyphs;
    mutable Rect _textBounds;
    mutable int _numLines = 0;
    mutable float _linesHeight = 0;
    mutable std::uint64_t _layoutCount = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace platform
