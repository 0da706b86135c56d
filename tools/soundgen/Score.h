#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// Ticks of a whole note: divisible by 2^7 and by 3 and 5, so every usual note length is whole.
inline constexpr std::int64_t kTicksPerWhole = 1920;
inline constexpr std::int64_t kTicksPerQuarter = kTicksPerWhole / 4;

enum class Wave { Square, Triangle, Noise };

// How one voice sounds: oscillator, envelope (milliseconds) and pitch effects.
struct Instrument {
    Wave wave = Wave::Square;
    double duty = 0.5;  // share of the period a square wave is high
    double volume = 0.3;
    double attackMs = 4;
    double decayMs = 60;
    double sustain = 0.7;
    double releaseMs = 40;
    double gate = 0.9;  // share of the written length before the release starts
    double vibratoSemitones = 0;
    double vibratoHz = 5.5;
    double vibratoDelayMs = 150;
    double slideSemitones = 0;  // pitch glide over the gate time of each note
    double arpeggioHz = 30;     // steps per second through a chord's notes
    double echoMs = 0;          // one quieter repeat of every note, this much later
    double echoLevel = 0;
    bool shortNoise = false;  // noise from the short, metallic shift-register sequence
    bool transposed = true;   // follows the score's key (drums do not)
};

// One written note; a chord of several pitches is played as a fast arpeggio.
struct Note {
    std::int64_t startTick = 0;
    std::int64_t lengthTicks = 0;
    std::vector<int> pitches;  // MIDI note numbers, before the key's transposition
    double velocity = 1;
};

struct Voice {
    std::string name;
    Instrument instrument;
    std::vector<Note> notes;
    std::int64_t endTick = 0;
};

struct Score {
    double tempo = 120;  // quarter notes per minute
    int transpose = 0;   // semitones from the written key (C major / A minor) to the score's key
    int beatsPerBar = 4;
    int bars = 0;  // length every voice must fill; 0 for free-length effects
    bool loop = false;
    int sampleRate = 22050;
    double peak = 0.8;  // loudest sample after normalisation, of full scale
    std::vector<Voice> voices;

    std::int64_t ticksPerBar() const { return kTicksPerQuarter * beatsPerBar; }
    double secondsPerTick() const { return 60.0 / (tempo * kTicksPerQuarter); }
};

}  // namespace soundgen
