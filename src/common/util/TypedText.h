#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace common::util {

// A line being typed out one UTF-16 unit per step and shown by whole characters: a character beyond
// the basic plane counts two units and appears whole with the first, so a character is never cut.
class TypedText {
  public:
    // Starts typing the text from nothing.
    void reset(const std::string& text);
    // Shows one more unit; false (and nothing changes) once the whole text is shown.
    bool advance();
    // Shows the whole text.
    void finish();

    bool done() const { return _units >= _unitEnds.size(); }
    std::size_t units() const { return _units; }
    const std::string& shown() const { return _shown; }

  private:
    void show(std::size_t units);

    std::string _text;
    std::string _shown;
    // Byte length of the text after each UTF-16 unit.
    std::vector<std::size_t> _unitEnds;
    std::size_t _units = 0;
};

}  // namespace common::util
