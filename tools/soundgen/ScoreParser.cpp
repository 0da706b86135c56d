/*
 * Reads a score written as text, line by line, and builds a Score with voices and timed notes. A
 * line with a name and a colon goes to readBody, which expands macros and hands the flat text to
 * readSequence; other lines are directives. Each voice keeps a cursor between its lines, so its
 * music can be spread over several. A voice must be declared before its notes and a macro before
 * its use, and bar lines are checked against the meter read so far. Errors leave through fail as
 * exceptions, so a caller gets a complete score or none.
 */
#include "ScoreParser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace soundgen {
namespace {

// Bounds the recursion of readSequence: eight repeats may stand inside each other, and opening a
// ninth fails.
constexpr int kMaxNesting = 8;

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool isNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Semitones of a note letter above C.
int letterSemitone(char letter) {
    switch (letter) {
        case 'c':
            return 0;
        case 'd':
            return 2;
        case 'e':
            return 4;
        case 'f':
            return 5;
        case 'g':
            return 7;
        case 'a':
            return 9;
        case 'b':
            return 11;
        default:
            return -1;
    }
}

// Transposition from C major (or A minor) to a key such as "D", "Eb" or "F#m", the nearest way.
int keyOffset(std::string_view key) {
    // Real offsets run from -6 to 5, so -100 can serve as the mark for a key that cannot be read.
    if (key.empty()) return -100;
    int semitone = letterSemitone(static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))));
    if (semitone < 0) return -100;
    std::size_t i = 1;
    if (i < key.size() && (key[i] == '#' || key[i] == '+'))
        semitone += 1, ++i;
    else if (i < key.size() && (key[i] == 'b' || key[i] == '-'))
        semitone -= 1, ++i;
    bool minor = i < key.size() && key[i] == 'm';
    if (minor) ++i;
    if (i != key.size()) return -100;
    // A minor key is measured from A, nine semitones above C, and the double modulo keeps the
    // result from 0 to 11. F#m gives 6 - 9 = -3, then 9, which the next line turns into -3: down
    // three rather than up nine.
    int offset = ((semitone - (minor ? 9 : 0)) % 12 + 12) % 12;
    return offset > 5 ? offset - 12 : offset;
}

// The decimal number at body[i] (moving i past it), or -1 when no digit stands there.
int readNumber(std::string_view body, std::size_t& i) {
    if (i >= body.size() || !std::isdigit(static_cast<unsigned char>(body[i]))) return -1;
    int value = 0;
    // The limit stops reading after six digits at the latest, so value cannot overflow. Further
    // digits stay in the body for the caller.
    while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i])) && value < 100000)
        value = value * 10 + (body[i++] - '0');
    return value;
}

double toNumber(std::string_view text, bool& ok) {
    // strtod needs a terminated string, which a view does not promise, hence the copy.
    std::string s(text);
    char* end = nullptr;
    double value = std::strtod(s.c_str(), &end);
    // The whole text has to be used up, so "120" passes while "120x" and an empty text do not.
    ok = !s.empty() && end == s.c_str() + s.size();
    return value;
}

}  // namespace

Score ScoreParser::parse(std::string_view text) {
    // All state lives in this local parser, so one call cannot affect another.
    ScoreParser parser;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ++parser._lineNumber;
        parser.readLine(text.substr(start, end - start));
        // Steps over the line break. When the text ends with one, a last empty line is read, which
        // readLine ignores.
        start = end + 1;
    }
    parser.finish();
    return parser._score;
}

void ScoreParser::readLine(std::string_view line) {
    // A comment starts at a '#' that begins the line or follows a space; elsewhere '#' is a sharp.
    for (std::size_t i = 0; i < line.size(); ++i) {
        // So "key F#" keeps its sharp, while in "c4 # intro" the rest of the line is dropped.
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
            line = line.substr(0, i);
            break;
        }
    }
    line = trim(line);
    if (line.empty()) return;
    std::size_t nameEnd = 0;
    while (nameEnd < line.size() && isNameChar(line[nameEnd])) ++nameEnd;
    std::string word(line.substr(0, nameEnd));
    std::string_view rest = trim(line.substr(nameEnd));
    // The colon decides before any directive is looked at, so even a voice called "tempo" can be
    // given notes.
    if (!rest.empty() && rest.front() == ':') {
        auto voice = std::find_if(_score.voices.begin(), _score.voices.end(),
                                  [&](const Voice& v) { return v.name == word; });
        if (voice == _score.voices.end()) fail("no voice named '" + word + "'");
        readBody(*voice, rest.substr(1));
        return;
    }
    readDirective(word, rest);
}

void ScoreParser::readDirective(const std::string& word, std::string_view rest) {
    bool ok = true;
    if (word == "voice") return readVoice(rest);
    if (word == "define") {
        std::size_t nameEnd = 0;
        while (nameEnd < rest.size() && isNameChar(rest[nameEnd])) ++nameEnd;
        if (nameEnd == 0) fail("define needs a name");
        // The body is expanded now, not at use. A macro can therefore build only on those defined
        // above it, and redefining one of them later does not change it.
        _macros[std::string(rest.substr(0, nameEnd))] = expandMacros(rest.substr(nameEnd), 0);
        return;
    }
    // loop and key take no number, so they have to be handled before the conversion below, which
    // would reject them.
    if (word == "loop") {
        _score.loop = true;
        return;
    }
    if (word == "key") {
        _score.transpose = keyOffset(rest);
        if (_score.transpose == -100) fail("unknown key '" + std::string(rest) + "'");
        return;
    }
    double value = toNumber(rest, ok);
    if (!ok) fail("'" + word + "' needs a number");
    // Each test joins the name with its range, so a known word with a bad value ends in the same
    // error as an unknown word.
    if (word == "tempo" && value >= 20 && value <= 400)
        _score.tempo = value;
    else if (word == "meter" && value >= 1 && value <= 12)
        _score.beatsPerBar = static_cast<int>(value);
    else if (word == "bars" && value >= 1)
        _score.bars = static_cast<int>(value);
    else if (word == "rate" && (value == 22050 || value == 44100))
        _score.sampleRate = static_cast<int>(value);
    else if (word == "peak" && value > 0 && value <= 1)
        _score.peak = value;
    else
        fail("unknown directive or value out of range: '" + word + "'");
}

void ScoreParser::readVoice(std::string_view rest) {
    std::istringstream words{std::string(rest)};
    Voice voice;
    std::string wave;
    if (!(words >> voice.name >> wave)) fail("voice needs a name and a wave");
    if (wave == "square")
        voice.instrument.wave = Wave::Square;
    else if (wave == "triangle")
        voice.instrument.wave = Wave::Triangle;
    else if (wave == "noise")
        voice.instrument.wave = Wave::Noise;
    else
        fail("unknown wave '" + wave + "'");
    Instrument& in = voice.instrument;
    // The map points into the local voice, so settings write straight to its instrument and those
    // not given keep their defaults. The pointers hold only while voice stays in place, which is
    // why it is moved into the score at the very end.
    const std::map<std::string, double*> numbers = {{"duty", &in.duty},
                                                    {"vol", &in.volume},
                                                    {"a", &in.attackMs},
                                                    {"d", &in.decayMs},
                                                    {"s", &in.sustain},
                                                    {"r", &in.releaseMs},
                                                    {"gate", &in.gate},
                                                    {"vib", &in.vibratoSemitones},
                                                    {"vibhz", &in.vibratoHz},
                                                    {"vibdelay", &in.vibratoDelayMs},
                                                    {"slide", &in.slideSemitones},
                                                    {"arphz", &in.arpeggioHz},
                                                    {"echo", &in.echoMs},
                                                    {"echolevel", &in.echoLevel}};
    std::string setting;
    while (words >> setting) {
        if (setting == "short") {
            in.shortNoise = true;
            continue;
        }
        if (setting == "fixed") {
            in.transposed = false;
            continue;
        }
        std::size_t eq = setting.find('=');
        auto target = eq == std::string::npos ? numbers.end() : numbers.find(setting.substr(0, eq));
        bool ok = false;
        // An unknown name, a missing '=' and a malformed number all leave ok false and share one
        // error.
        if (target != numbers.end()) *target->second = toNumber(std::string_view(setting).substr(eq + 1), ok);
        if (!ok) fail("bad voice setting '" + setting + "'");
    }
    // A ramp of at least a millisecond at each end keeps every note free of clicks.
    in.attackMs = std::max(in.attackMs, 1.0);
    in.releaseMs = std::max(in.releaseMs, 1.0);
    // Checked after all settings are read, so their order on the line does not matter.
    if (in.duty <= 0 || in.duty >= 1 || in.gate <= 0 || in.gate > 1 || in.arpeggioHz <= 0)
        fail("voice setting out of range");
    // The voice starts with a fresh cursor, which readBody then finds by name for each of its
    // lines.
    _cursors[voice.name] = Cursor{};
    _score.voices.push_back(std::move(voice));
}

std::string ScoreParser::expandMacros(std::string_view body, int depth) const {
    if (depth > kMaxNesting) fail("macros nest too deeply");
    std::string out;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] != '$') {
            out += body[i];
            continue;
        }
        std::size_t end = i + 1;
        while (end < body.size() && isNameChar(body[end])) ++end;
        std::string name(body.substr(i + 1, end - i - 1));
        auto macro = _macros.find(name);
        if (macro == _macros.end()) fail("no macro named '" + name + "'");
        // The spaces keep the macro's text apart from its neighbours: a macro starting with a
        // digit cannot become the length of the note before it.
        out += ' ' + expandMacros(macro->second, depth + 1) + ' ';
        // The loop's own ++i then lands on the first character after the name.
        i = end - 1;
    }
    return out;
}

void ScoreParser::readBody(Voice& voice, std::string_view body) {
    std::string text = expandMacros(body, 0);
    std::size_t i = 0;
    // The cursor is taken by reference, so tick, octave, default length, volume and a pending tie
    // carry over to the voice's next line.
    readSequence(voice, _cursors[voice.name], text, i, 0);
    if (i < text.size()) fail("unmatched ']'");
}

// Reads commands from body[i] on and leaves i at the end of the text or, inside a repeat, on the
// closing ']' for the caller to check and skip. Letters are matched without regard to case.
void ScoreParser::readSequence(Voice& voice, Cursor& cursor, std::string_view body, std::size_t& i,
                               int depth) {
    while (i < body.size()) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(body[i])));
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (letterSemitone(c) >= 0 || c == 'r') {
            readNote(voice, cursor, body, i);
        } else if (c == '(') {
            readChord(voice, cursor, body, i);
        } else if (c == 'o') {
            ++i;
            cursor.octave = readNumber(body, i);
            if (cursor.octave < 0 || cursor.octave > 8) fail("octave out of range");
        } else if (c == '>' || c == '<') {
            ++i;
            cursor.octave += c == '>' ? 1 : -1;
        } else if (c == 'l') {
            ++i;
            // A missing number arrives as -1, which ticksOf rejects.
            cursor.defaultLength = ticksOf(readNumber(body, i));
        } else if (c == 'v') {
            ++i;
            int level = readNumber(body, i);
            if (level < 0 || level > 15) fail("volume runs from v0 to v15");
            // Levels become a share of full volume: v12 gives 0.8.
            cursor.velocity = level / 15.0;
        } else if (c == '&') {
            ++i;
            cursor.tiePending = true;
        } else if (c == '|') {
            ++i;
            // A bar line adds no time; it only checks the count. In a meter of 3 a bar has 1440
            // ticks, so the line must fall on 0, 1440, 2880 and so on.
            if (cursor.tick % _score.ticksPerBar() != 0)
                fail("bar line of voice '" + voice.name + "' falls inside a bar");
        } else if (c == '[') {
            if (depth >= kMaxNesting) fail("repeats nest too deeply");
            std::size_t start = ++i;
            readSequence(voice, cursor, body, i, depth + 1);
            if (i >= body.size() || body[i] != ']') fail("unmatched '['");
            ++i;
            int times = readNumber(body, i);
            // Without a number the passage is played twice in all.
            if (times < 0) times = 2;
            std::size_t after = i;
            // The first pass is already done, so "[c d]3" goes back to start two more times. The
            // cursor is not reset between passes: an octave step inside the brackets adds up, and
            // "[c >]3" climbs an octave each time.
            for (int k = 1; k < times; ++k) {
                i = start;
                readSequence(voice, cursor, body, i, depth + 1);
            }
            // Each pass ends on the ']', so i is put back behind the repeat count.
            i = after;
        } else if (c == ']') {
            if (depth == 0) fail("unmatched ']'");
            return;
        } else {
            fail(std::string("unexpected '") + body[i] + "'");
        }
    }
}

std::int64_t ScoreParser::ticksOf(int divisor) const {
    // Only lengths of whole ticks are allowed, so that voices cannot drift apart by rounding: 12
    // gives 160 ticks, but 7 does not divide 1920 and fails. Testing for zero first also keeps the
    // remainder from dividing by it.
    if (divisor <= 0 || kTicksPerWhole % divisor != 0) fail("note length 1/" + std::to_string(divisor));
    return kTicksPerWhole / divisor;
}

std::int64_t ScoreParser::readLength(std::string_view body, std::size_t& i, std::int64_t fallback) const {
    std::int64_t length = fallback;
    if (int divisor = readNumber(body, i); divisor >= 0) length = ticksOf(divisor);
    // Each dot adds half of what the one before added: a quarter of 480 ticks becomes 720 with one
    // dot and 840 with two.
    for (std::int64_t add = length / 2; i < body.size() && body[i] == '.'; add /= 2, ++i) length += add;
    return length;
}

void ScoreParser::readNote(Voice& voice, Cursor& cursor, std::string_view body, std::size_t& i) {
    char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(body[i++])));
    int pitch = 0;
    if (letter != 'r') {
        // MIDI numbering, where c in octave 4 is 12 * 5 + 0 = 60 and a is 69. Sharps and flats are
        // added afterwards and may be repeated.
        pitch = 12 * (cursor.octave + 1) + letterSemitone(letter);
        while (i < body.size() && (body[i] == '+' || body[i] == '#' || body[i] == '-'))
            pitch += body[i++] == '-' ? -1 : 1;
        if (pitch < 0 || pitch > 127) fail("note out of range");
    }
    std::int64_t length = readLength(body, i, cursor.defaultLength);
    // A tied note lengthens the last one instead of starting anew, so "c4&c8" is a single note of
    // 480 + 240 = 720 ticks. The pitch and volume of the first note stay in force.
    if (cursor.tiePending && letter != 'r' && !voice.notes.empty()) {
        voice.notes.back().lengthTicks += length;
    } else if (letter != 'r') {
        voice.notes.push_back(Note{cursor.tick, length, {pitch}, cursor.velocity});
    }
    cursor.tiePending = false;
    // Time moves on for rests and tied notes too; a rest leaves no Note, just a gap before the
    // next startTick.
    cursor.tick += length;
    voice.endTick = cursor.tick;
}

void ScoreParser::readChord(Voice& voice, Cursor& cursor, std::string_view body, std::size_t& i) {
    std::size_t close = body.find(')', i);
    if (close == std::string_view::npos) fail("unmatched '('");
    std::vector<int> pitches;
    // A copy, so '<' and '>' inside the brackets end with the chord. From octave 4, "(c e g > c)"
    // gives 60, 64, 67 and 72, and the next note is in octave 4 again.
    int octave = cursor.octave;
    for (std::size_t k = i + 1; k < close; ++k) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(body[k])));
        if (c == '>' || c == '<') {
            octave += c == '>' ? 1 : -1;
        } else if (letterSemitone(c) >= 0) {
            pitches.push_back(12 * (octave + 1) + letterSemitone(c));
        } else if (c == '+' || c == '#' || c == '-') {
            if (pitches.empty()) fail("accidental before a note in a chord");
            // In a chord the sign follows its note, so it changes the pitch added last.
            pitches.back() += c == '-' ? -1 : 1;
        } else if (!std::isspace(static_cast<unsigned char>(c))) {
            fail(std::string("unexpected '") + c + "' in a chord");
        }
    }
    if (pitches.empty()) fail("empty chord");
    i = close + 1;
    std::int64_t length = readLength(body, i, cursor.defaultLength);
    voice.notes.push_back(Note{cursor.tick, length, pitches, cursor.velocity});
    // A chord always starts a new note, so a tie before it is dropped.
    cursor.tiePending = false;
    cursor.tick += length;
    voice.endTick = cursor.tick;
}

void ScoreParser::finish() {
    if (_score.voices.empty()) fail("a score needs at least one voice");
    if (_score.loop && _score.bars == 0) fail("a looping score needs 'bars'");
    for (const Voice& voice : _score.voices) {
        // endTick counts closing rests, so a voice may end in silence but still has to fill its
        // bars exactly. With 8 bars in a meter of 4 that is 15360 ticks.
        if (_score.bars > 0 && voice.endTick != _score.bars * _score.ticksPerBar())
            fail("voice '" + voice.name + "' lasts " + std::to_string(voice.endTick) + " ticks, not " +
                 std::to_string(_score.bars) + " bars");
    }
}

void ScoreParser::fail(const std::string& message) const {
    // This never returns, and callers rely on it: the code after a failed check goes on as if the
    // check had passed. Errors found in finish carry the number of the last line.
    throw std::runtime_error("line " + std::to_string(_lineNumber) + ": " + message);
}

}  // namespace soundgen
