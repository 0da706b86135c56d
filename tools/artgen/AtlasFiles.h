#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"

namespace artgen {

// One region as the atlas description lists it. `frame` is the untrimmed picture relative to
// the region (x, y zero or below); empty for a picture that was not trimmed.
struct AtlasRegion {
    std::string name;
    Rect rect;
    Rect frame;
};

// "GATF" texture: magic, version 1, width, height, payload length (uint32 little-endian each),
// then a zlib stream of width*height*4 bytes of RGBA8, rows top to bottom, straight alpha.
void writeAtf(const std::filesystem::path& file, const Image& texture);
Image readAtf(const std::filesystem::path& file);
// <TextureAtlas imagePath="ID.atf"><SubTexture .../>...</TextureAtlas>, regions sorted by name.
void writeAtlasXml(const std::filesystem::path& file, const std::string& imagePath,
                   std::vector<AtlasRegion> regions);
// PNG through SDL_image.
void writePng(const std::filesystem::path& file, const Image& image);
// Writes the file through a temporary one, so that a reader never sees half a file.
void writeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace artgen
