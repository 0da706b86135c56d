#pragma once
#include <filesystem>
#include <string>

#include "Image.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace artgen {

// Crisp (one bit per pixel) text rasteriser over one TrueType face.
class Font {
  public:
    explicit Font(const std::filesystem::path& ttf);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // White glyph pixels on transparency, one line, pixel height `size` (a multiple of 16 keeps the
    // dot-font's grid exact), `tracking` more pixels between letters. The picture is as wide as the
    // advances and as high as the face's line.
    Image render(const std::string& utf8, int size, int tracking = 0) const;
    int measure(const std::string& utf8, int size, int tracking = 0) const;

  private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

std::u32string decodeUtf8(const std::string& text);

}  // namespace artgen
