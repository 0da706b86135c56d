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

}  // namespace artgen
