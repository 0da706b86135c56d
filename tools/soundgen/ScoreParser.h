#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Score.h"

namespace soundgen {

// Reads the text notation of a score (described in docs/assets.md). Throws std::runtime_error naming the
// line of the first mistake, so a score that does not add up never turns into a sound.
class ScoreParser {
  public:
    static Score parse(std::string_view text);

  private:
    struct Cursor {  // where a voice's writing stands, carried from one line to the next
        std::int64_t tick = 0;
        int octave = 4;
        std::int64_t defaultLength = kTicksPerQuarter;
        double velocity = 1;
        bool tiePending = false;
    };

    void readLine(std::string_view line);
    void readDirective(const std::string& word, std::string_view rest);
    void readVoice(std::string_view rest);
    void readBody(Voice& voice, std::string_view body);
    void readSequence(Voice& voice, Cursor& cursor, std::string_view body, std::size_t& i, int depth);
    void readNote(Voice& voice, Cursor& cursor, std::string_view body, std::size_t& i);
    std::int64_t ticksOf(int divisor) const;
    std::int64_t readLength(std::string_view body, std::size_t& i, std::int64_t fallback) const;
    void readChord(Voice& voice, Cursor& cursor, std::string_view body, std::size_t& i);
    std::string expandMacros(std::string_view body, int depth) const;
    void finish();
    [[noreturn]] void fail(const std::string& message) const;

    Score _score;
    std::map<std::string, std::string> _macros;
    std::map<std::string, Cursor> _cursors;
    int _lineNumber = 0;
};

}  // namespace soundgen
