#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// Writes 16-bit mono PCM as a RIFF/WAVE file, through a temporary file so a failed run leaves no half file.
class WavWriter {
  public:
    static bool write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);
};

}  // namespace soundgen
