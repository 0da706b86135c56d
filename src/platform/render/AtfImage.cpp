/*
 * Converts bitmaps to and from a small texture container: a tag, then version, width, height and
 * payload length, then the pixels packed with zlib. decode() checks every header field before it
 * allocates the bitmap or unpacks anything, and accepts only a payload that fills the bitmap
 * exactly. Bytes after the payload are ignored.
 */
#include "platform/render/AtfImage.h"

#include <zlib.h>

#include <cstring>

namespace platform {

namespace {
// Lowest byte first, whatever the machine's own order: 0, 1, 0, 0 reads as 256. Each byte is
// widened before the shift, as a top byte of 128 or more would not fit a signed int.
std::uint32_t readU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

void writeU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

// Lets decode() report and return in one statement; the caller may pass null when it does not want
// the reason.
std::optional<Bitmap> fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}
}  // namespace

std::optional<Bitmap> AtfImage::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < HEADER_SIZE || std::memcmp(bytes.data(), "GATF", 4) != 0) {
        return fail(error, "not an atf texture");
    }
    std::uint32_t version = readU32(&bytes[4]);
    std::uint32_t width = readU32(&bytes[8]);
    std::uint32_t height = readU32(&bytes[12]);
    std::uint32_t payload = readU32(&bytes[16]);
    if (version != VERSION) return fail(error, "unsupported atf version " + std::to_string(version));
    // The limits come before the conversion to int and the allocation, so a corrupt header cannot
    // ask for a huge bitmap.
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) {
        return fail(error, "bad atf size " + std::to_string(width) + "x" + std::to_string(height));
    }
    // The size check at the top keeps this subtraction from wrapping below zero.
    if (payload > bytes.size() - HEADER_SIZE) return fail(error, "truncated atf payload");

    Bitmap bitmap{int(width), int(height)};
    // Goes in as the room available and comes back as the number of bytes written.
    uLongf unpacked = uLongf(bitmap.byteSize());
    int status = uncompress(bitmap.data(), &unpacked, &bytes[HEADER_SIZE], uLong(payload));
    if (status == Z_BUF_ERROR) return fail(error, "atf payload has the wrong length");
    if (status != Z_OK) return fail(error, std::string("atf payload: ") + zError(status));
    // Too much data has already failed as Z_BUF_ERROR; this catches too little, which zlib counts
    // as success.
    if (unpacked != bitmap.byteSize()) return fail(error, "atf payload has the wrong length");
    return bitmap;
}

std::vector<std::uint8_t> AtfImage::encode(const Bitmap& bitmap) {
    // compressBound gives the worst case, so the output always fits; the buffer is cut to the real
    // size afterwards.
    uLongf packedSize = compressBound(uLong(bitmap.byteSize()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, bitmap.data(), uLong(bitmap.byteSize()), Z_BEST_COMPRESSION);
    packed.resize(packedSize);

    std::vector<std::uint8_t> out = {'G', 'A', 'T', 'F'};
    writeU32(out, VERSION);
    writeU32(out, std::uint32_t(bitmap.width()));
    writeU32(out, std::uint32_t(bitmap.height()));
    writeU32(out, std::uint32_t(packed.size()));
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

}  // namespace platform
