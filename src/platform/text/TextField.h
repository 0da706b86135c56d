#pragma once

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
class TextField : public DisplayObject {
  public:
    // A font size of 0 draws the font at its own size.
    TextField(float width, float height, std::string text = {}, std::string fontId = {}, float fontSize = 0,
              std::uint32_t rgb = 0xFFFFFF);

    const std::string& text() const { return _text; }
    void setText(std::string text);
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

    void render(Painter& painter) const override;

  protected:
    Rect localBounds() const override { return {0, 0, _width, _height}; }

  private:
    struct PlacedGlyph {
        Rect source;
        Rect dest;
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

    mutable bool _dirty = true;
    mutable std::uint64_t _fontRegistryVersion = 0;
    mutable BitmapFontPtr _font;
    mutable std::vector<PlacedGlyph> _glyphs;
    mutable Rect _textBounds;
    mutable int _numLines = 0;
    mutable float _linesHeight = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace platform
