/*
 * Turns a parsed score into samples by adding each note into one shared buffer of doubles. The mix
 * step sizes that buffer from the voices' end ticks and draws every note once, plus a second,
 * delayed time when its voice has an echo. Since notes are summed and never overwrite each other,
 * the final gain can only be chosen once all of them are in. Phase, noise register and arpeggio
 * step start afresh for each drawing.
 */
#include "Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

// Must not be zero: stepNoise turns zero into zero, so the noise would stay at one level.
constexpr std::uint32_t kNoiseSeed = 0x5A3C;

// The level while the note is held. A zero attack or decay fails its test and is skipped, so
// neither division sees zero. With a 10 ms attack, 20 ms decay and sustain 0.5, t = 0.02 gives 1 -
// 0.5 * 0.01 / 0.02 = 0.75.
double envelopeAt(const Instrument& in, double t) {
    double a = in.attackMs / 1000, d = in.decayMs / 1000;
    if (t < a) return t / a;
    if (t < a + d) return 1 - (1 - in.sustain) * (t - a) / d;
    return in.sustain;
}

// Smooths the two steps of a square wave over one sample each, so high notes do not alias into noise.
double polyBlep(double t, double dt) {
    // Just after the edge the correction runs from -1 up to 0, just before it from 0 up to 1, so
    // both sides of a rising step meet at zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double frequencyOf(double midi) {
    return 440.0 * std::exp2((midi - 69) / 12);
}

// One step of the 15-bit noise register; the short mode taps bit 6 and repeats after 93 steps.
std::uint32_t stepNoise(std::uint32_t reg, bool shortMode) {
    std::uint32_t feedback = (reg ^ (reg >> (shortMode ? 6 : 1))) & 1;
    return (reg >> 1) | (feedback << 14);
}

}  // namespace

std::vector<double> Synthesizer::mix(const Score& score) {
    std::int64_t endTick = 0;
    for (const Voice& voice : score.voices) endTick = std::max(endTick, voice.endTick);
    double seconds = static_cast<double>(endTick) * score.secondsPerTick();
    std::size_t length = static_cast<std::size_t>(std::llround(seconds * score.sampleRate));
    if (!score.loop) {
        // An effect lasts until its last ring dies away.
        double tail = 0;
        for (const Voice& voice : score.voices)
            tail = std::max(tail, (voice.instrument.releaseMs + voice.instrument.echoMs) / 1000);
        length += static_cast<std::size_t>(std::ceil(tail * score.sampleRate)) + 1;
    }
    // At least one sample, so the modulo by the buffer size in renderNote never divides by zero.
    std::vector<double> mix(std::max<std::size_t>(length, 1), 0.0);
    for (const Voice& voice : score.voices) {
        for (const Note& note : voice.notes) {
            renderNote(score, voice.instrument, note, 0, 1, mix);
            if (voice.instrument.echoMs > 0 && voice.instrument.echoLevel > 0)
                renderNote(score, voice.instrument, note, voice.instrument.echoMs / 1000,
                           voice.instrument.echoLevel, mix);
        }
    }
    return mix;
}

std::vector<std::int16_t> Synthesizer::render(const Score& score) {
    const std::vector<double> mixed = mix(score);
    double loudest = 0;
    for (double s : mixed) loudest = std::max(loudest, std::abs(s));
    // With peak 0.8 and loudest 2 the gain is 13106.8, so -2 becomes -26214. Silence takes gain 0
    // instead of dividing by zero. A peak of at most 1 keeps the results within 16 bits.
    double gain = loudest > 0 ? score.peak * 32767 / loudest : 0;
    std::vector<std::int16_t> samples(mixed.size());
    std::transform(mixed.begin(), mixed.end(), samples.begin(),
                   [gain](double s) { return static_cast<std::int16_t>(std::lround(s * gain)); });
    return samples;
}

void Synthesizer::renderNote(const Score& score, const Instrument& in, const Note& note, double delaySeconds,
                             double level, std::vector<double>& mix) {
    const double rate = score.sampleRate;
    const double spt = score.secondsPerTick();
    const double gateSeconds = static_cast<double>(note.lengthTicks) * spt * in.gate;
    const double releaseSeconds = in.releaseMs / 1000;
    // The release starts from the level reached when the gate closes, even mid-attack: a 5 ms gate
    // in a 10 ms attack fades from 0.5, without a jump.
    const double gateLevel = envelopeAt(in, gateSeconds);
    const int transpose = in.transposed ? score.transpose : 0;
    const auto first = static_cast<std::int64_t>(
        std::llround((static_cast<double>(note.startTick) * spt + delaySeconds) * rate));
    const auto count = static_cast<std::int64_t>(std::ceil((gateSeconds + releaseSeconds) * rate));
    const auto size = static_cast<std::int64_t>(mix.size());
    double phase = 0;
    // Every noise note starts the register afresh, so each drum hit sounds the same wherever it falls.
    std::uint32_t noiseRegister = kNoiseSeed;
    double noiseValue = 1;
    // The pitch's own frequency, worked out again only when the arpeggio steps to another note.
    std::size_t pitchStep = note.pitches.size();
    double pitchFrequency = 0;
    for (std::int64_t n = 0; n < count; ++n) {
        double t = static_cast<double>(n) / rate;
        double env =
            t < gateSeconds ? envelopeAt(in, t) : gateLevel * (1 - (t - gateSeconds) / releaseSeconds);
        // A silent sample skips the phase advance too, so after an attack from zero the wave
        // begins at phase 0 on the first audible sample.
        if (env <= 0) continue;
        auto step = static_cast<std::size_t>(t * in.arpeggioHz) % note.pitches.size();
        if (step != pitchStep) {
            pitchStep = step;
            pitchFrequency = frequencyOf(note.pitches[step] + transpose);
        }
        double bend = in.slideSemitones * std::min(t / gateSeconds, 1.0);
        if (in.vibratoSemitones > 0 && t * 1000 > in.vibratoDelayMs)
            bend += in.vibratoSemitones *
                    std::sin(2 * std::numbers::pi * in.vibratoHz * (t - in.vibratoDelayMs / 1000));
        double frequency = bend == 0 ? pitchFrequency : pitchFrequency * std::exp2(bend / 12);
        double value = 0;
        switch (in.wave) {
            case Wave::Square: {
                // Capped at half a cycle so the two smoothing windows of polyBlep cannot overlap.
                double dt = std::min(frequency / rate, 0.5);
                value = (phase < in.duty ? 1.0 : -1.0) + polyBlep(phase, dt) -
                        polyBlep(std::fmod(phase + 1 - in.duty, 1.0), dt);
                value -= 2 * in.duty - 1;  // centred, so short notes carry no offset
                break;
            }
            case Wave::Triangle:
                value = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Wave::Noise:
                // The register is clocked eight times per cycle of the written pitch.
                frequency *= 8;
                value = noiseValue;
                break;
        }
        double next = phase + frequency / rate;
        if (in.wave == Wave::Noise) {
            // A high pitch can pass several cycles within one sample, and each one clocks the
            // register: from 0.6 an advance of 1.45 gives 2.05, so two steps and 0.05 left.
            for (; next >= 1; next -= 1) {
                noiseRegister = stepNoise(noiseRegister, in.shortNoise);
                noiseValue = (noiseRegister & 1) ? 1.0 : -1.0;
            }
        }
        phase = next - std::floor(next);
        std::int64_t index = first + n;
        if (index >= size) {
            if (!score.loop) break;
            index %= size;
        }
        mix[static_cast<std::size_t>(index)] += value * env * in.volume * note.velocity * level;
    }
}

}  // namespace soundgen
