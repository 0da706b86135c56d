#include "CharacterSet.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace fontgen {
namespace {

// Inclusive code point ranges of the base set.
constexpr std::pair<char32_t, char32_t> kBaseRanges[] = {
    {0x20, 0x7E},      // ASCII
    {0x3000, 0x301F},  // Japanese punctuation and brackets: 、。「」『』【】〜 ...
    {0x3041, 0x3096},  // hiragana
    {0x309B, 0x309F},  // voicing marks, ゝゞ
    {0x30A0, 0x30FF},  // katakana, ・ and ー
    {0xFF01, 0xFF5E},  // full-width ASCII forms: ！？（）０-９Ａ-Ｚ ...
    {0x2010, 0x2027},  // dashes, quotes, ‥ …
    {0x2190, 0x2193},  // arrows
    {0x203B, 0x203B},  // ※
    {0x25A0, 0x25A1},  // ■□
    {0x25B2, 0x25B3},  // ▲△
    {0x25BC, 0x25BD},  // ▼▽
    {0x25CB, 0x25CB},  // ○
    {0x25CE, 0x25CF},  // ◎●
    {0x2605, 0x2606},  // ★☆
    {0x2661, 0x2661},  // ♡
    {0x2665, 0x2665},  // ♥
    {0x266A, 0x266A},  // ♪
    {0x00D7, 0x00D7},  // ×
    {0x00F7, 0x00F7},  // ÷
};

// The folders scanned and the file endings read in each.
const std::vector<std::pair<std::string, std::vector<std::string>>> kSourceFolders = {
    {"src", {".h", ".cpp"}},
    {"assets-src", {".json"}},
};

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code unit of a \uXXXX escape at text[i], or -1.
long escapeAt(std::string_view text, std::size_t i) {
    // The length is tested first, so callers may pass an index at or past the end of the text.
    if (i + 6 > text.size() || text[i] != '\\' || text[i + 1] != 'u') return -1;
    long value = 0;
    for (std::size_t k = i + 2; k < i + 6; ++k) {
        int digit = hexValue(text[k]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 when it is not valid UTF-8.
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& out) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead >= 0xF8 || i + length > text.size()) return 0;
    // The shift leaves just the payload bits of the lead byte, and each following byte adds six
    // more. For E3 81 82 the length is 3 and the mask 0x0F, so the value goes from 3 to 0xC1 to
    // 0x3042.
    char32_t value = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    out = value;
    return length;
}

}  // namespace

std::set<char32_t> CharacterSet::base() {
    std::set<char32_t> set;
    for (auto [first, last] : kBaseRanges)
        for (char32_t c = first; c <= last; ++c) set.insert(c);
    return set;
}

void CharacterSet::addFromText(std::string_view text, std::set<char32_t>& into) {
    for (std::size_t i = 0; i < text.size();) {
        if (long unit = escapeAt(text, i); unit >= 0) {
            char32_t value = static_cast<char32_t>(unit);
            i += 6;
            long low = escapeAt(text, i);
            // Characters above U+FFFF are written as two escapes. D83D and DE00 give 0x10000 +
            // (0x3D << 10) + 0x200 = 0x1F600. If the second is not a low surrogate, i stays on it
            // and the next turn reads it by itself.
            if (unit >= 0xD800 && unit < 0xDC00 && low >= 0xDC00 && low < 0xE000) {
                value = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                        (static_cast<char32_t>(low) - 0xDC00);
                i += 6;
            }
            // A surrogate without its partner is no character, and ASCII is left to the base set,
            // so both are dropped.
            if (value >= 0x80 && (value < 0xD800 || value >= 0xE000)) into.insert(value);
            continue;
        }
        char32_t value = 0;
        std::size_t length = static_cast<unsigned char>(text[i]) >= 0x80 ? decodeUtf8(text, i, value) : 0;
        if (length > 0) {
            into.insert(value);
            i += length;
        } else {
            // ASCII bytes and broken sequences are stepped over one byte at a time, so decoding
            // picks up again at the next valid lead byte.
            ++i;
        }
    }
}

std::set<char32_t> CharacterSet::fromSources(const std::filesystem::path& root) {
    std::set<char32_t> set;
    for (const auto& [folder, endings] : kSourceFolders) {
        std::error_code error;
        // Passing error here and to increment makes a failed step end the loop instead of
        // throwing.
        std::filesystem::recursive_directory_iterator it(root / folder, error), end;
        for (; !error && it != end; it.increment(error)) {
            const std::string ending = it->path().extension().string();
            if (!it->is_regular_file() || std::find(endings.begin(), endings.end(), ending) == endings.end())
                continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            addFromText(text, set);
        }
    }
    return set;
}

}  // namespace fontgen
