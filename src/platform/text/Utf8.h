#pragma once

#include <string>
#include <string_view>

namespace platform {

// The code points of UTF-8 text; a malformed sequence gives one replacement character and decoding goes on.
std::u32string decodeUtf8(std::string_view text);
// UTF-8 of one code point, appended to `out`.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace platform
