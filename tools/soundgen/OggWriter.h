#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// Writes mono samples as an Ogg Vorbis file, through a temporary file so a failed run leaves no half
// file. The same samples always give the same bytes: the stream's serial number is fixed and the
// encoder keeps no other state between runs.
class OggWriter {
  public:
    static bool write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);
};

}  // namespace soundgen
