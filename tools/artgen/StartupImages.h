#pragma once
#include <filesystem>

#include "ArtContext.h"

namespace artgen {

// The start-up screen's pictures as PNG files: partner logo, five launch images, two wallpapers.
void writeStartupImages(const ArtContext& ctx, const std::filesystem::path& outDir);

}  // namespace artgen
