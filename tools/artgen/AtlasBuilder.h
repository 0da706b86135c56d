#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ArtContext.h"

namespace artgen {

// The regions an atlas holds: its recipe's lines plus what its data directives expand to.
std::vector<RegionSpec> regionsOf(const std::string& atlasId, const ArtContext& ctx);
// Expands one data directive of a recipe ("@monster_sprites", ...) into regions.
std::vector<RegionSpec> expandDirective(const Recipe::Directive& d, const ArtContext& ctx);

// Paints, trims and packs every region of the atlas; writes ID.atf and ID.xml into outDir and, with
// a contact folder, a sheet ID.png showing every region with its name.
void buildAtlas(const std::string& atlasId, const ArtContext& ctx,
                const std::optional<std::filesystem::path>& outDir,
                const std::optional<std::filesystem::path>& contactDir);

}  // namespace artgen
