#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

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
