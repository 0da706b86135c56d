#pragma once
#include <string>
#include <vector>

#include "ArtContext.h"
#include "AtlasFiles.h"

namespace artgen {

// One picture for a person to check an atlas at a glance: every region enlarged (or reduced) to a
// readable size on a checkerboard, outlined, with its name, its size and its trim frame below it.
Image contactSheet(const std::string& atlasId, const Image& texture, const std::vector<AtlasRegion>& regions,
                   const ArtContext& ctx);
// Every monster of the master data (or of `codes` alone when it is not empty), a row per attribute:
// the book figure with the two field frames beside it, the code and the name below.
Image monsterSheet(const ArtContext& ctx, const std::vector<std::string>& codes, int zoom = 1);

}  // namespace artgen
