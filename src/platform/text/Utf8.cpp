/*
 * Converts between UTF-8 bytes and code points. Decoding takes the sequence length from the lead
 * byte and adds six bits per continuation byte; encoding picks one to four bytes by the size of
 * the code point.
 */
#include "platform/text/Utf8.h"

#include <algorithm>

namespace platform {

namespace {
// Stands in for a malformed sequence (the Unicode replacement character).
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point uses up at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = lead;
        if (lead >= 0x80) {
            if ((lead & 0xE0) == 0xC0) {
                // The mask leaves the lead byte's payload: C3 A9 starts with 3, then (3 << 6) |
                // 0x29 gives 0xE9.
                extra = 1, cp = lead & 0x1F;
            } else if ((lead & 0xF0) == 0xE0) {
                extra = 2, cp = lead & 0x0F;
            } else if ((lead & 0xF8) == 0xF0) {
                extra = 3, cp = lead & 0x07;
            } else {
                extra = -1;
            }
        }
        // A broken sequence is replaced once, together with the continuation bytes it did have.
        std::size_t length = 1;
        bool valid = extra >= 0;
        for (int k = 1; valid && k <= extra; ++k, ++length) {
            const std::size_t at = i + std::size_t(k);
            valid = at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
            if (valid) cp = (cp << 6) | (static_cast<unsigned char>(text[at]) & 0x3F);
        }
        if (!valid) {
            out.push_back(REPLACEMENT_CHARACTER);
            // The failing step also raised length, hence the minus one: E2 82 41 skips two bytes
            // and decodes 41 next. A bad lead byte has length 1, so the minimum of 1 keeps the
            // loop moving.
            i += std::max<std::size_t>(1, length - 1);
            continue;
        }
        out.push_back(cp);
        i += std::size_t(extra) + 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(char(cp));
    } else if (cp < 0x800) {
        out.push_back(char(0xC0 | (cp >> 6)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(char(0xE0 | (cp >> 12)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (cp >> 18)));
        out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(char(0x80 | (cp & 0x3F)));
    }
}

}  // namespace platform
