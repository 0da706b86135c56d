/*
 * Cuts a text into one step per UTF-16 unit when it is set, so that advancing is a counter and
 * reading what is shown is a table lookup.
 */
#include "common/util/TypedText.h"

#include <algorithm>

namespace common::util {

void TypedText::reset(const std::string& text) {
    _text = text;
    _steps.clear();
    std::size_t at = 0, characters = 0;
    while (at < _text.size()) {
        const auto lead = static_cast<unsigned char>(_text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A character cut off at the end of the text would otherwise give an end beyond it.
        at = std::min(_text.size(), at + length);
        ++characters;
        _steps.push_back({at, characters});
        // Both units share one end: a letter followed by a four-byte character gives the byte ends
        // 1, 5, 5.
        if (length == 4) _steps.push_back({at, characters});
    }
    _units = 0;
}

bool TypedText::advance() {
    if (done()) return false;
    ++_units;
    return true;
}

void TypedText::finish() {
    _units = _steps.size();
}

std::string_view TypedText::shown() const {
    return std::string_view(_text).substr(0, _units == 0 ? 0 : _steps[_units - 1].bytes);
}

}  // namespace common::util
