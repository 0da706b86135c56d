#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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
    return testing_support::testAssetDir() + "/sounds/" + name + ".wav";
}

// The first channel of a 16-bit file, as read by SDL itself.
struct Pcm {
    SDL_AudioSpec spec{};
    std::vector<std::int16_t> samples;  // first channel only
    bool ok = false;
};

Pcm readPcm(const std::string& path) {
    Pcm pcm;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &pcm.spec, &buffer, &length)) return pcm;
    if (pcm.spec.format == AUDIO_S16LSB && pcm.spec.channels > 0) {
        const auto* data = reinterpret_cast<const std::int16_t*>(buffer);
        std::size_t frames = length / (2u * pcm.spec.channels);
        for (std::size_t i = 0; i < frames; ++i) pcm.samples.push_back(data[i * pcm.spec.channels]);
        pcm.ok = true;
    }
    SDL_FreeWAV(buffer);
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

TEST_F(SoundAssets, EverySoundLoadsInTheMixerAndHasTheLengthOfItsKind) {
    for (const SoundCase& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        Mix_Chunk* chunk = Mix_LoadWAV(pathOf(sound.name).c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        Mix_FreeChunk(chunk);

        Pcm pcm = readPcm(pathOf(sound.name));
        ASSERT_TRUE(pcm.ok) << "not 16-bit PCM: " << SDL_GetError();
        EXPECT_TRUE(pcm.spec.freq == 22050 || pcm.spec.freq == 44100) << pcm.spec.freq;
        EXPECT_LE(pcm.spec.channels, 2);
        const double seconds = static_cast<double>(pcm.samples.size()) / pcm.spec.freq;
        EXPECT_GE(seconds, boundsOf(sound.kind).minSeconds);
        EXPECT_LE(seconds, boundsOf(sound.kind).maxSeconds);
        int loudest = 0;
        for (std::int16_t s : pcm.samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
        EXPECT_GT(loudest, 8000) << "nearly silent";
    }
}

// The music loops: the step from the last sample back to the first must be no larger than the
// steps the music itself takes right around that point, or the loop clicks.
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
        int largestNearby = 0;
        for (std::size_t i = 0; i + 1 < ring.size(); ++i)
            if (i + 1 != kAround) largestNearby = std::max(largestNearby, std::abs(ring[i + 1] - ring[i]));
        EXPECT_LE(std::abs(ring[kAround] - ring[kAround - 1]), largestNearby);
    }
}

}  // namespace
