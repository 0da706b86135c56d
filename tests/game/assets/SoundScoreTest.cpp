/*
 * Tests the score-to-sound chain from text to Ogg file: ScoreParser turns text into a Score,
 * Synthesizer mixes it to doubles or renders it to 16-bit samples, and OggWriter encodes those.
 * Looping is checked against the same music written out three times, and encoding by decoding the
 * file again. The parser is also tested alone, on note timing and on the messages it throws for
 * bad scores.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "OggWriter.h"
#include "ScoreParser.h"
#include "Synthesizer.h"

namespace {

using soundgen::Score;
using soundgen::ScoreParser;
using soundgen::Synthesizer;

constexpr const char* kVoices = R"(
tempo 120
meter 4
voice lead  square duty=0.25 vol=0.3 a=5 d=50 s=0.6 r=400 echo=300 echolevel=0.4
voice bass  triangle vol=0.5 r=250
voice drum  noise fixed vol=0.2 d=80 s=0 r=30
)";

// Two bars whose last notes ring on well past the end.
constexpr const char* kTwoBars = R"(
lead: o5 l8 c e g >c< g e c4 | (ceg)2 a4 b4 |
bass: o3 c2 <g2 | a2 g2 |
drum: o6 l4 [c r c c]2
)";

TEST(SoundScore, LoopIsExactlyWhatPlayingTheMusicOverAndOverSounds) {
    Score loop = ScoreParser::parse(std::string(kVoices) + "bars 2\nloop\n" + kTwoBars);
    // The same music three times over, without looping: its middle copy is the steady state of a repeat.
    std::string thrice = std::string(kVoices) + "lead: [o5 l8 c e g >c< g e c4 (ceg)2 a4 b4]3\n" +
                         "bass: [o3 c2 <g2 a2 g2]3\ndrum: o6 l4 [c r c c]6\n";
    Score played = ScoreParser::parse(thrice);
    std::vector<double> ring = Synthesizer::mix(loop);
    std::vector<double> line = Synthesizer::mix(played);
    // Eight beats of half a second last 4 s, so at 22050 samples a second the loop holds 88200
    // samples, with nothing added for tails.
    ASSERT_EQ(ring.size(), 4u * 22050u);  // two bars of 4 beats at 120 per minute
    // Without looping, the last notes ring on after the third copy, so this mix is longer than
    // three loops.
    ASSERT_GT(line.size(), 3 * ring.size());
    double worst = 0;
    // The offset of one loop length selects the middle copy, which already carries the first
    // copy's tails, as a loop's start carries those of its own end.
    for (std::size_t i = 0; i < ring.size(); ++i)
        worst = std::max(worst, std::abs(ring[i] - line[ring.size() + i]));
    EXPECT_LT(worst, 1e-9);
    // And the tails really did wrap: the first samples hold the end's ringing, not silence.
    EXPECT_GT(std::abs(ring[0]) + std::abs(ring[1]) + std::abs(ring[2]), 1e-4);
}

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The built sounds must not change from one build to the next, and the lossy encoding must keep every
// sample (no padding, so loops stay seamless) and stay close to what was synthesised.
TEST(SoundScore, EncodingGivesTheSameBytesEveryTimeAndKeepsTheSamples) {
    const std::vector<std::int16_t> samples =
        Synthesizer::render(ScoreParser::parse(std::string(kVoices) + "bars 2\nloop\n" + kTwoBars));
    // The process id keeps test runs at the same time from writing into each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("sound_score_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto first = folder / "first.ogg", second = folder / "second.ogg";
    ASSERT_TRUE(soundgen::OggWriter::write(first.string(), samples, 22050));
    ASSERT_TRUE(soundgen::OggWriter::write(second.string(), samples, 22050));
    EXPECT_EQ(bytesOf(first), bytesOf(second));
    // Two bytes a sample make 176400 bytes uncompressed, so the file must stay under a fifth of
    // that, 35280 bytes.
    EXPECT_LT(bytesOf(first).size(), samples.size() * 2 / 5) << "hardly compressed";

    OggVorbis_File file;
    ASSERT_EQ(ov_fopen(first.c_str(), &file), 0);
    EXPECT_EQ(ov_info(&file, -1)->rate, 22050);
    EXPECT_EQ(ov_info(&file, -1)->channels, 1);
    // The spare 4096 samples let padding show up as a count that is too high, where a buffer of
    // the exact size would hide it.
    std::vector<std::int16_t> decoded(samples.size() + 4096);
    std::size_t got = 0;
    int section = 0;
    // Each read returns bytes, and halving them gives mono 16-bit samples. A read of 0 at the end
    // adds nothing and stops the loop.
    for (long read = 1; read > 0 && got < decoded.size(); got += static_cast<std::size_t>(read) / 2) {
        read = ov_read(&file, reinterpret_cast<char*>(decoded.data() + got),
                       static_cast<int>((decoded.size() - got) * 2), 0, 2, 1, &section);
        // Leaves before the loop's increment, which would turn a negative result into a huge
        // unsigned count.
        if (read < 0) break;
    }
    ov_clear(&file);
    // Cleaning up before the count is asserted means a mismatch there does not leave the folder
    // behind.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(got, samples.size());
    double error = 0, signal = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        error += std::pow(decoded[i] - samples[i], 2);
        signal += std::pow(samples[i], 2);
    }
    EXPECT_LT(error / signal, 0.01) << "more than 1 % of the signal's energy is lost or added";
}

TEST(SoundScore, ReadsLengthsTiesRepeatsChordsMacrosAndKeys) {
    Score score = ScoreParser::parse(R"(
key F#m  # a comment after a sharp
voice v square fixed
define up c d
v: o4 l8 c#4. d8 e4&e8 r8 | [$up]2 (c e g)2 |
)");
    // F# minor shares its key signature with A major, and A lies three semitones below C.
    EXPECT_EQ(score.transpose, -3);
    const auto& notes = score.voices.at(0).notes;
    ASSERT_EQ(notes.size(), 8u);
    struct Expected {
        std::int64_t start, length;
        int pitch;
    };
    // A quarter note is 480 ticks, so the dotted c#4. lasts 720 and the tied e4&e8 is a single
    // note of 480 + 240. The rest r8 makes no note but moves time on from 1680 to 1920. The macro
    // then plays c d twice in eighths of 240, and the chord fills the last 960 ticks up to 3840,
    // two full bars.
    const Expected expected[] = {{0, 720, 61},    {720, 240, 62},  {960, 720, 64},  {1920, 240, 60},
                                 {2160, 240, 62}, {2400, 240, 60}, {2640, 240, 62}, {2880, 960, 60}};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(notes[i].startTick, expected[i].start);
        EXPECT_EQ(notes[i].lengthTicks, expected[i].length);
        EXPECT_EQ(notes[i].pitches.front(), expected[i].pitch);
    }
    EXPECT_EQ(notes.back().pitches, (std::vector<int>{60, 64, 67}));
    EXPECT_FALSE(score.voices.at(0).instrument.transposed);
}

TEST(SoundScore, RejectsScoresThatDoNotAddUpNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message is only a fragment to be found in the error text. In the first two cases three
    // quarter notes give 1440 ticks where a bar of four beats needs 1920.
    const Case cases[] = {
        {"voice v square\nv: c4 c4 c4 | c4", "line 2: bar line"},
        {"bars 1\nloop\nvoice v square\nv: c4 c4 c4", "lasts 1440 ticks, not 1 bars"},
        {"voice v square\nw: c4", "line 2: no voice named 'w'"},
        {"voice v square\nv: c7", "line 2: note length 1/7"},
        {"key H\n", "line 1: unknown key"},
        {"loop\nvoice v square\nv: c1", "needs 'bars'"},
        {"voice v square\nv: [c4", "unmatched '['"},
        {"voice v organ", "unknown wave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ScoreParser::parse(c.text);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
