#include "common/util/TypedText.h"

#include <algorithm>

namespace common::util {

void TypedText::reset(const std::string& text) {
    _text = text;
    _unitEnds.clear();
    std::size_t at = 0;
    while (at < _text.size()) {
        const auto lead = static_cast<unsigned char>(_text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        at = std::min(_text.size(), at + length);
        _unitEnds.push_back(at);
        if (length == 4) _unitEnds.push_back(at);
    }
    show(0);
}

bool TypedText::advance() {
    if (done()) return false;
    show(_units + 1);
    return true;
}

void TypedText::finish() {
    show(_unitEnds.size());
}

void TypedText::show(std::size_t units) {
    _units = units;
    _shown.assign(_text, 0, units == 0 ? 0 : _unitEnds[units - 1]);
}

}  // namespace common::util
