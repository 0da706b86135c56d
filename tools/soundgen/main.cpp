// soundgen SCORE OUT.ogg: renders one chiptune score (see docs/assets.md) into an Ogg Vorbis file.
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

#include "OggWriter.h"
#include "ScoreParser.h"
#include "Synthesizer.h"

// Exits with 2 on a wrong argument count, 1 when reading, parsing or writing fails, and 0 on
// success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen SCORE OUT.ogg\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "soundgen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    try {
        // Parsing comes first, so a mistake in the score throws before the writer is called, and
        // the catch below prints it behind the score's path.
        soundgen::Score score = soundgen::ScoreParser::parse(text.str());
        if (!soundgen::OggWriter::write(argv[2], soundgen::Synthesizer::render(score), score.sampleRate)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
