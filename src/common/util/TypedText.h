#pragma once

#include <cstddef>
#include <string>
#include <string_view>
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

    bool done() const { return _units >= _steps.size(); }
    std::size_t units() const { return _units; }
    // The characters (code points) shown, and their text.
    std::size_t characters() const { return _units == 0 ? 0 : _steps[_units - 1].characters; }
    std::string_view shown() const;

  private:
    // What is shown after one more UTF-16 unit.
    struct Step {
        std::size_t bytes;
        std::size_t characters;
    };

    std::string _text;
    std::vector<Step> _steps;
    std::size_t _units = 0;
};

}  // namespace common::util
