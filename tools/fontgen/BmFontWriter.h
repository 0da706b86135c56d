/*
 * Declares the last step of the font tool, which takes glyphs that are already rasterised and
 * packed and reports success as one bool.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Glyph.h"
#include "PagePacker.h"

namespace fontgen {

// Writes a packed font as AngelCode BMFont: NAME.png (white glyphs on transparent) and NAME.fnt (XML).
class BmFontWriter {
  public:
    // Pixel measures shared by the whole font; the baseline is counted down from the line's top,
    // like each glyph's yOffset.
    struct Metrics {
        int size = 0;
        int lineHeight = 0;
        int baseline = 0;
    };
    static bool write(const std::filesystem::path& folder, const std::string& name, const Metrics& metrics,
                      const std::vector<Glyph>& glyphs, PagePacker::Page page);

  private:
    static bool writePng(const std::filesystem::path& path, const std::vector<Glyph>& glyphs,
                         PagePacker::Page page);
    static bool writeDescription(const std::filesystem::path& path, const std::string& name,
                                 const Metrics& metrics, const std::vector<Glyph>& glyphs,
                                 PagePacker::Page page);
};

}  // namespace fontgen
