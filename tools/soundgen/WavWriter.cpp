/*
 * Builds the whole file beside its target, header first and then the samples, and renames it into
 * place only once the flush has succeeded. Until then whatever stood at the target path stays
 * untouched.
 */
#include "WavWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace soundgen {
namespace {

void putLittle(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WavWriter::write(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write("RIFF", 4);
        // Counts everything after the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
        // the data header, so 1000 samples give 2036.
        putLittle(out, 36 + dataBytes, 4);
        out.write("WAVEfmt ", 8);
        putLittle(out, 16, 4);  // size of the format chunk
        putLittle(out, 1, 2);   // PCM
        putLittle(out, 1, 2);   // mono
        putLittle(out, static_cast<std::uint32_t>(sampleRate), 4);
        putLittle(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);  // bytes per second
        putLittle(out, 2, 2);                                           // bytes per frame
        putLittle(out, 16, 2);                                          // bits per sample
        out.write("data", 4);
        putLittle(out, dataBytes, 4);
        for (std::int16_t s : samples) putLittle(out, static_cast<std::uint16_t>(s), 2);
        if (!out.flush()) return false;
    }
    // The block above has closed the stream before the rename, and the error code turns a failed
    // rename into a false result.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace soundgen
