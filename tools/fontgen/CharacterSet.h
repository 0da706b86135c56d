#pragma once

#include <filesystem>
#include <set>
#include <string_view>

namespace fontgen {

// The characters the game's font must draw: a fixed base (ASCII, kana, Japanese and full-width
// punctuation) and every character the game's texts and data use, gathered from the source tree.
class CharacterSet {
  public:
    // Printable ASCII, hiragana, katakana and the punctuation and symbols Japanese texts use.
    static std::set<char32_t> base();
    // Every non-ASCII character written in src/ (*.h, *.cpp) and assets-src/ (*.json) under root, raw in
    // UTF-8 or as a \uXXXX escape; a missing folder adds nothing.
    static std::set<char32_t> fromSources(const std::filesystem::path& root);
    // Adds the non-ASCII characters of one text to into.
    static void addFromText(std::string_view text, std::set<char32_t>& into);
};

}  // namespace fontgen
