#pragma once

#include <string>

#include "platform/text/BitmapFont.h"

namespace testing_support {

// A font of fixed-size glyphs for layout tests: every character of `characters` is an 8x16 white
// block with x offset 1, y offset 2 and advance 10; lines are 20 high; the font's size is 20.
platform::BitmapFontPtr blockFont(const std::u32string& characters);

// A real font rendered with FreeType from the system's DotGothic16 at `pixelSize`, holding the
// characters of `utf8Text` (white glyphs, alpha from the outline). Null when the font is not installed.
platform::BitmapFontPtr dotGothicFont(const std::string& utf8Text, int pixelSize);

}  // namespace testing_support
