#pragma once

#include <cstdint>
#include <vector>

#include "Score.h"

namespace soundgen {

// Renders a score to 16-bit mono samples. A looping score is rendered on a ring as long as its bars:
// whatever rings on past the last bar (releases, echoes) is added to the start, so the end joins the
// beginning as smoothly as any two neighbouring samples. Every note starts and ends on a ramp, so no
// voice ever jumps.
class Synthesizer {
  public:
    static std::vector<std::int16_t> render(const Score& score);
    // The sum of every voice before normalisation, in the units of the voices' volumes.
    static std::vector<double> mix(const Score& score);

  private:
    static void renderNote(const Score& score, const Instrument& in, const Note& note, double delaySeconds,
                           double level, std::vector<double>& mix);
};

}  // namespace soundgen
