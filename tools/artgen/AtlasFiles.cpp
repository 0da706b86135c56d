/*
 * Writes atlas textures, XML region lists and PNG pictures, and reads the textures back. Texture
 * and XML are built whole in memory and then go through one function that writes a temporary file
 * and renames it; the PNG path repeats that pattern because SDL_image writes the file itself. The
 * texture reader relies on the exact header offsets of the writer, so the two must change
 * together. Failures are thrown as exceptions.
 */
#include "AtlasFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace artgen {

namespace {

void putU32(std::string& out, uint32_t v) {
    // Shifting gives the low byte first whatever the host's byte order: 0x0102 becomes 02 01 00
    // 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint32_t getU32(const std::string& in, size_t at) {
    uint32_t v = 0;
    // Goes from the highest byte down. The cast to unsigned char keeps bytes from 0x80 up from
    // being sign-extended over the rest. The caller must make sure that four bytes exist at this
    // offset.
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
    return v;
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    const auto temp = file.string() + ".part";
    {
        // The enclosing block closes the stream, and with it flushes the buffer, before the
        // rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temp);
    }
    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces an older file in one step.
    std::filesystem::rename(temp, file);
}

void writeAtf(const std::filesystem::path& file, const Image& texture) {
    const uLong raw = static_cast<uLong>(texture.width()) * texture.height() * 4;
    // On entry to compress2 this is the room available, the worst case for this input; on return
    // it is the real length, to which the payload is then cut.
    uLongf packed = compressBound(raw);
    std::string payload(packed, '\0');
    if (compress2(reinterpret_cast<Bytef*>(payload.data()), &packed, texture.bytes(), raw, 6) != Z_OK)
        throw std::runtime_error("zlib failed for " + file.string());
    payload.resize(packed);
    std::string out = "GATF";
    putU32(out, 1);
    putU32(out, static_cast<uint32_t>(texture.width()));
    putU32(out, static_cast<uint32_t>(texture.height()));
    putU32(out, static_cast<uint32_t>(payload.size()));
    out += payload;
    writeFile(file, out);
}

Image readAtf(const std::filesystem::path& file) {
    const std::string in = readAll(file);
    // The size is tested first, because the reads at offsets 4 to 16 need the full header: 4 bytes
    // of magic and four numbers make 20.
    if (in.size() < 20 || in.compare(0, 4, "GATF") != 0 || getU32(in, 4) != 1)
        throw std::runtime_error("not a texture file: " + file.string());
    Image img(static_cast<int>(getU32(in, 8)), static_cast<int>(getU32(in, 12)));
    // Tells uncompress how much room the image has; a payload that inflates to more ends in an
    // error rather than running past the pixels.
    uLongf size = static_cast<uLongf>(img.width()) * img.height() * 4;
    if (uncompress(img.bytes(), &size, reinterpret_cast<const Bytef*>(in.data() + 20), getU32(in, 16)) !=
        Z_OK)
        throw std::runtime_error("bad texture payload: " + file.string());
    return img;
}

void writeAtlasXml(const std::filesystem::path& file, const std::string& imagePath,
                   std::vector<AtlasRegion> regions) {
    // Sorts the function's own copy, so the caller's order stays as it was and the XML does not
    // depend on the order of painting.
    std::sort(regions.begin(), regions.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" << imagePath << "\">\n";
    for (const auto& r : regions) {
        out << "  <SubTexture name=\"" << r.name << "\" x=\"" << r.rect.x << "\" y=\"" << r.rect.y
            << "\" width=\"" << r.rect.w << "\" height=\"" << r.rect.h << "\"";
        if (!r.frame.empty())
            out << " frameX=\"" << r.frame.x << "\" frameY=\"" << r.frame.y << "\" frameWidth=\"" << r.frame.w
                << "\" frameHeight=\"" << r.frame.h << "\"";
        out << "/>\n";
    }
    out << "</TextureAtlas>\n";
    writeFile(file, out.str());
}

namespace {
// A picture of at most 256 colours (the flat start-up art) as an 8-bit surface with its palette, alpha
// included; null for a picture of more colours. Such a file holds a quarter of the pixel bytes, so the
// game inflates it several times faster at launch.
SDL_Surface* indexedSurface(const Image& image) {
    // Colours get their index in order of first appearance. The linear search stays short, as the
    // list never grows beyond 256.
    std::vector<Rgba> palette;
    std::vector<uint8_t> indices(static_cast<size_t>(image.width()) * image.height());
    size_t next = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Rgba c = image.at(x, y);
            auto found = std::find(palette.begin(), palette.end(), c);
            if (found == palette.end()) {
                // Tested before the insert, so exactly 256 colours still pass and the highest
                // index, 255, fits into a byte.
                if (palette.size() == 256) return nullptr;
                found = palette.insert(palette.end(), c);
            }
            indices[next++] = static_cast<uint8_t>(found - palette.begin());
        }
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 8, SDL_PIXELFORMAT_INDEX8);
    // The caller treats this null like too many colours and tries the 32-bit surface.
    if (!surface) return nullptr;
    std::vector<SDL_Color> colours;
    for (const Rgba& c : palette) colours.push_back({c.r, c.g, c.b, c.a});
    SDL_SetPaletteColors(surface->format->palette, colours.data(), 0, static_cast<int>(colours.size()));
    for (int y = 0; y < image.height(); ++y) {
        // Copied row by row because a surface row may be padded: its pitch can be larger than the
        // width.
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    indices.data() + static_cast<size_t>(y) * image.width(),
                    static_cast<size_t>(image.width()));
    }
    return surface;
}
}  // namespace

void writePng(const std::filesystem::path& file, const Image& image) {
    std::filesystem::create_directories(file.parent_path());
    // SDL wants writable pixels and the surface made from them only points at them, so this copy
    // must live until the surface is freed.
    Image copy = image;
    SDL_Surface* surface = indexedSurface(image);
    if (!surface) {
        surface = SDL_CreateRGBSurfaceWithFormatFrom(copy.bytes(), copy.width(), copy.height(), 32,
                                                     copy.width() * 4, SDL_PIXELFORMAT_RGBA32);
    }
    if (!surface) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
    const auto temp = file.string() + ".part";
    const int rc = IMG_SavePNG(surface, temp.c_str());
    // Freed before the result is checked, so the throw below does not leak it.
    SDL_FreeSurface(surface);
    if (rc != 0) throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    std::filesystem::rename(temp, file);
}

}  // namespace artgen
