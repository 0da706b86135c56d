#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "game/support/TestPaths.h"

namespace {

enum class Kind { Music, Jingle, Effect };

struct SoundCase {
    const char* name;
    Kind kind;
};

// Every embedded sound the game registers or ships, by asset name "sounds." + name.
const SoundCase kSounds[] = {
    {"bgm001", Kind::Music},   {"bgm002", Kind::Music}, {"bgm003", Kind::Music}, {"bgm004", Kind::Music},
    {"bgm005", Kind::Music},   {"bgm006", Kind::Music}, {"bgm007", Kind::Music}, {"bgm008", Kind::Music},
    {"bgm009", Kind::Music},   {"j01", Kind::Jingle},   {"j02", Kind::Jingle},   {"j03", Kind::Jingle},
    {"j04", Kind::Jingle},     {"se01", Kind::Effect},  {"se02", Kind::Effect},  {"se03", Kind::Effect},
    {"se04", Kind::Effect},    {"se05", Kind::Effect},  {"se06", Kind::Effect},  {"se07", Kind::Effect},
    {"se08", Kind::Effect},    {"se09", Kind::Effect},  {"se10", Kind::Effect},  {"se11", Kind::Effect},
    {"Encount", Kind::Effect},
};

struct Bounds {
    double minSeconds;
    double maxSeconds;
};

Bounds boundsOf(Kind kind) {
    switch (kind) {
        case Kind::Music:
            return {30, 180};
        case Kind::Jingle:
            return {1, 6};
        case Kind::Effect:
            return {0.05, 2};
    }
    return {};
}

std::string pathOf(const char* name) {
    return testing_support::testAssetDir() + "/sounds/" + name + ".ogg";
}

// The first channel of an Ogg Vorbis file at its own rate, as 16-bit samples.
struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // first channel only
    bool ok = false;
};

Pcm readPcm(const std::string& path) {
    Pcm pcm;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return pcm;
    const vorbis_info* info = ov_info(&file, -1);
    pcm.rate = static_cast<int>(info->rate);
    pcm.channels = info->channels;
    std::vector<char> buffer(8192);
    int section = 0;
    long read = 0;
    std::size_t frameBytes = 2u * static_cast<std::size_t>(pcm.channels);
    while ((read = ov_read(&file, buffer.data(), static_cast<int>(buffer.size()), 0, 2, 1, &section)) > 0) {
        const auto* data = reinterpret_cast<const std::int16_t*>(buffer.data());
        for (std::size_t i = 0; i < static_cast<std::size_t>(read) / frameBytes; ++i)
            pcm.samples.push_back(data[i * pcm.channels]);
    }
    pcm.ok = read == 0 && pcm.channels > 0;
    ov_clear(&file);
    return pcm;
}

class SoundAssets : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

// The game streams the music and decodes the effects and jingles whole; each must open the way it is used.
TEST_F(SoundAssets, EverySoundLoadsInTheMixerAndHasTheLengthOfItsKind) {
    for (const SoundCase& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        if (sound.kind == Kind::Music) {
            Mix_Music* music = Mix_LoadMUS(pathOf(sound.name).c_str());
            ASSERT_NE(music, nullptr) << Mix_GetError();
            EXPECT_EQ(Mix_GetMusicType(music), MUS_OGG);
            EXPECT_GE(Mix_MusicDuration(music), boundsOf(sound.kind).minSeconds);
            Mix_FreeMusic(music);
        } else {
            Mix_Chunk* chunk = Mix_LoadWAV(pathOf(sound.name).c_str());
            ASSERT_NE(chunk, nullptr) << Mix_GetError();
            Mix_FreeChunk(chunk);
        }

        Pcm pcm = readPcm(pathOf(sound.name));
        ASSERT_TRUE(pcm.ok) << "not a whole Ogg Vorbis file";
        EXPECT_TRUE(pcm.rate == 22050 || pcm.rate == 44100) << pcm.rate;
        EXPECT_LE(pcm.channels, 2);
        const double seconds = static_cast<double>(pcm.samples.size()) / pcm.rate;
        EXPECT_GE(seconds, boundsOf(sound.kind).minSeconds);
        EXPECT_LE(seconds, boundsOf(sound.kind).maxSeconds);
        int loudest = 0;
        for (std::int16_t s : pcm.samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        EXPECT_GT(loudest, 8000) << "nearly silent";
    }
}

// The music loops: the step from the last sample back to the first, and the change of slope there, must be
// no larger than the music itself has right around that point, or the loop clicks.
TEST_F(SoundAssets, MusicJoinsItsEndToItsStartWithoutAJump) {
    constexpr std::size_t kAround = 200;
    for (const SoundCase& sound : kSounds) {
        if (sound.kind != Kind::Music) continue;
        SCOPED_TRACE(sound.name);
        Pcm pcm = readPcm(pathOf(sound.name));
        ASSERT_TRUE(pcm.ok);
        ASSERT_GT(pcm.samples.size(), 2 * kAround);
        std::vector<int> ring(pcm.samples.end() - kAround, pcm.samples.end());
        ring.insert(ring.end(), pcm.samples.begin(), pcm.samples.begin() + kAround);
        // The join lies between ring[kAround - 1] and ring[kAround]; each order of difference is taken over
        // every window of samples around it, those that span the join against those that do not.
        for (std::size_t order : {1u, 2u}) {
            SCOPED_TRACE(order == 1 ? "step" : "change of slope");
            int largestNearby = 0, acrossJoin = 0;
            for (std::size_t i = 0; i + order < ring.size(); ++i) {
                int difference = order == 1 ? ring[i + 1] - ring[i] : ring[i + 2] - 2 * ring[i + 1] + ring[i];
                bool spansJoin = i < kAround && i + order >= kAround;
                int& largest = spansJoin ? acrossJoin : largestNearby;
                largest = std::max(largest, std::abs(difference));
            }
            EXPECT_LE(acrossJoin, largestNearby);
        }
    }
}

// The music of the home fields: the part of each field's "bgm" before the first "_".
std::set<std::string> fieldMusic() {
    std::ifstream in(testing_support::testAssetDir() + "/data/master.json");
    const nlohmann::json master = nlohmann::json::parse(in);
    std::set<std::string> names;
    for (const nlohmann::json& field : master.at("field")) {
        const std::string bgm = field.at("bgm").get<std::string>();
        names.insert(bgm.substr(0, bgm.find('_')));
    }
    return names;
}

// A radix-2 transform of re + i im in place, in real arithmetic (the checks in std::complex's product
// cost more than the rest). The size is a power of two, and `turns` holds e^(-2 pi i k / size) for the
// first half of k.
void fourier(std::vector<double>& re, std::vector<double>& im,
             const std::vector<std::complex<double>>& turns) {
    const std::size_t n = re.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(re[i], re[j]), std::swap(im[i], im[j]);
    }
    for (std::size_t half = 1; half < n; half <<= 1) {
        for (std::size_t k = 0; k < half; ++k) {
            const double wr = turns[k * (n / 2 / half)].real(), wi = turns[k * (n / 2 / half)].imag();
            for (std::size_t i = k; i < n; i += 2 * half) {
                const std::size_t j = i + half;
                const double vr = re[j] * wr - im[j] * wi, vi = re[j] * wi + im[j] * wr;
                re[j] = re[i] - vr, im[j] = im[i] - vi;
                re[i] += vr, im[i] += vi;
            }
        }
    }
}

// How a looping track sounds moment by moment: every kHop samples, the log energy of a window of kFrame
// samples in third-octave bands from 80 Hz to 8 kHz. Melody, harmony and arrangement all show in it.
constexpr std::size_t kFrame = 2048, kHop = 1024;

struct Spectrogram {
    std::size_t bands = 0;
    std::vector<std::int32_t> values;  // frame after frame, each `bands` long, in 1/256 of a natural log
};

Spectrogram spectrogramOf(const std::vector<std::int16_t>& samples, int rate) {
    std::vector<double> edges;
    for (double f = 80; f < 8000; f *= std::pow(2.0, 1.0 / 3)) edges.push_back(f);
    Spectrogram out;
    out.bands = edges.size() - 1;
    std::vector<std::size_t> bandOfBin(kFrame / 2, out.bands);
    for (std::size_t k = 1; k < kFrame / 2; ++k) {
        const double f = static_cast<double>(k) * rate / kFrame;
        auto above = std::upper_bound(edges.begin(), edges.end(), f);
        if (above != edges.begin() && above != edges.end())
            bandOfBin[k] = static_cast<std::size_t>(above - edges.begin() - 1);
    }
    std::vector<double> hann(kFrame);
    std::vector<std::complex<double>> turns(kFrame / 2);
    for (std::size_t i = 0; i < kFrame; ++i) {
        const double angle = 2 * std::numbers::pi * static_cast<double>(i) / kFrame;
        hann[i] = (0.5 - 0.5 * std::cos(angle)) / 32768;
        if (i < kFrame / 2) turns[i] = std::polar(1.0, -angle);
    }
    // Two frames at a time: one as the real part, the next as the imaginary part of one transform.
    const std::size_t frames = samples.size() / kHop;
    std::vector<double> re(kFrame), im(kFrame), first(out.bands), second(out.bands);
    out.values.reserve(frames * out.bands);
    for (std::size_t t = 0; t < frames; t += 2) {
        for (std::size_t i = 0; i < kFrame; ++i) {
            // The loop wraps round, and a last odd frame pairs with silence.
            re[i] = hann[i] * samples[(t * kHop + i) % samples.size()];
            im[i] = t + 1 < frames ? hann[i] * samples[((t + 1) * kHop + i) % samples.size()] : 0;
        }
        fourier(re, im, turns);
        std::fill(first.begin(), first.end(), 0.0);
        std::fill(second.begin(), second.end(), 0.0);
        for (std::size_t k = 1; k < kFrame / 2; ++k) {
            if (bandOfBin[k] == out.bands) continue;
            const std::size_t m = kFrame - k;
            first[bandOfBin[k]] += (std::pow(re[k] + re[m], 2) + std::pow(im[k] - im[m], 2)) / 4;
            second[bandOfBin[k]] += (std::pow(im[k] + im[m], 2) + std::pow(re[k] - re[m], 2)) / 4;
        }
        for (const std::vector<double>* energy : {&first, &second}) {
            if (out.values.size() == frames * out.bands) break;
            for (double e : *energy)
                out.values.push_back(static_cast<std::int32_t>(std::lround(256 * std::log(0.01 + e))));
        }
    }
    return out;
}

std::int64_t sumOfDifferences(const std::int32_t* a, const std::int32_t* b, std::size_t count) {
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += std::abs(a[i] - b[i]);
    return sum;
}

// How close a looping track comes to repeating itself: over every shift from kShortestRepeat seconds to
// half its length, the smallest mean difference between the music and itself shifted round the loop, as
// a share of the median over those shifts. A track that is one stretch played over and over scores near
// 0 at the stretch's length; one whose sections differ stays near 1.
constexpr double kShortestRepeat = 4;

double selfRepetition(const std::vector<std::int16_t>& samples, int rate) {
    const Spectrogram spectrogram = spectrogramOf(samples, rate);
    const std::int32_t* values = spectrogram.values.data();
    const std::size_t total = spectrogram.values.size(), frames = total / spectrogram.bands;
    std::vector<std::int64_t> differenceAt;
    for (auto shift = static_cast<std::size_t>(std::ceil(kShortestRepeat * rate / kHop)); shift <= frames / 2;
         ++shift) {
        const std::size_t offset = shift * spectrogram.bands;
        differenceAt.push_back(sumOfDifferences(values, values + offset, total - offset) +
                               sumOfDifferences(values + total - offset, values, offset));
    }
    if (differenceAt.empty()) return 0;
    std::vector<std::int64_t> sorted = differenceAt;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    return static_cast<double>(*std::min_element(differenceAt.begin(), differenceAt.end())) /
           static_cast<double>(sorted[sorted.size() / 2]);
}

// A player hears a field's music for hours: it must run long, in sections that differ, not one phrase
// played over and over. The measure itself is shown to catch such a phrase: the track's own first eighth
// four times over scores low.
TEST_F(SoundAssets, FieldMusicRunsAMinuteAndAHalfInSectionsThatDiffer) {
    const std::set<std::string> tracks = fieldMusic();
    ASSERT_FALSE(tracks.empty());
    for (const std::string& name : tracks) {
        SCOPED_TRACE(name);
        auto sound = std::find_if(std::begin(kSounds), std::end(kSounds),
                                  [&](const SoundCase& s) { return s.name == name; });
        ASSERT_NE(sound, std::end(kSounds));
        EXPECT_EQ(sound->kind, Kind::Music);
        Pcm pcm = readPcm(pathOf(sound->name));
        ASSERT_TRUE(pcm.ok);
        EXPECT_GE(static_cast<double>(pcm.samples.size()) / pcm.rate, 90.0);
        EXPECT_GT(selfRepetition(pcm.samples, pcm.rate), 0.6);

        const auto eighth = pcm.samples.begin() + static_cast<long>(pcm.samples.size() / 8);
        std::vector<std::int16_t> repeated;
        for (int i = 0; i < 4; ++i) repeated.insert(repeated.end(), pcm.samples.begin(), eighth);
        EXPECT_LT(selfRepetition(repeated, pcm.rate), 0.35);
    }
}

}  // namespace
