/*
 * Turns an atlas id into a packed texture and its region list. The id selects a recipe; its own
 * regions and those its directives expand to are painted, trimmed if asked, packed and written
 * out. Painted pictures, sizes and packed places are matched by index, so their order must not
 * change between painting and copying.
 */
#include "AtlasBuilder.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "AtlasFiles.h"
#include "ContactSheet.h"
#include "Packer.h"

namespace artgen {

namespace {

constexpr int kMaxSide = 2048;
constexpr int kPadding = 2;

// "<id>.art", or a template "prefix{var}.art" whose prefix the id starts with.
std::pair<std::filesystem::path, std::map<std::string, std::string>> recipeFor(
    const std::string& atlasId, const std::filesystem::path& artDir) {
    const auto folder = artDir / "atlases";
    const auto exact = folder / (atlasId + ".art");
    if (std::filesystem::exists(exact)) return {exact, {}};
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) files.push_back(e.path());
    // Directory iteration has no fixed order; sorting makes the same template win on every run
    // when several prefixes match.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string stem = file.stem().string();
        const auto open = stem.find('{'), close = stem.find('}');
        if (open == std::string::npos || close == std::string::npos) continue;
        const std::string prefix = stem.substr(0, open), var = stem.substr(open + 1, close - open - 1);
        // The id must be longer than the prefix, so the variable is never empty: "map_{x}" takes
        // "map_cave" with x = "cave" but refuses "map_".
        if (atlasId.size() > prefix.size() && atlasId.rfind(prefix, 0) == 0)
            return {file, {{var, atlasId.substr(prefix.size())}}};
    }
    throw std::runtime_error("no recipe for atlas " + atlasId);
}

struct Painted {
    std::string name;
    Image picture;  // trimmed when the recipe asks for it
    Rect frame;     // empty when not trimmed
};

Painted paintRegion(const RegionSpec& spec, const ArtContext& ctx) {
    // "px=N" paints at 1/N size and enlarges, so one art pixel covers N x N texture pixels.
    const int px = std::max(1, spec.params.getInt("px", 1));
    RegionSpec small = spec;
    // The division rounds down: width 50 at px 4 paints 12 and enlarges to 48, and the size check
    // below then places that at the top left of a picture 50 wide.
    small.width = spec.width / px;
    small.height = spec.height / px;
    Image full = painterNamed(spec.painter)(small, ctx);
    if (px > 1) full = full.scaled(px);
    if (full.width() != spec.width || full.height() != spec.height) {
        Image sized(spec.width, spec.height);
        sized.copy(full, 0, 0);
        full = sized;
    }
    if (!spec.trimmed()) return {spec.name, full, {}};
    Rect ink = full.opaqueBounds();
    // A picture without ink keeps one pixel, so the packer still gets a real rectangle.
    if (ink.empty()) ink = {0, 0, 1, 1};
    if (ink == Rect{0, 0, full.width(), full.height()}) return {spec.name, full, {}};
    // The frame places the untrimmed picture relative to the crop: ink starting at (3, 5) in a 32
    // x 32 picture gives the frame (-3, -5, 32, 32).
    return {spec.name, full.crop(ink), {-ink.x, -ink.y, full.width(), full.height()}};
}

}  // namespace

std::vector<RegionSpec> regionsOf(const std::string& atlasId, const ArtContext& ctx) {
    const auto [file, vars] = recipeFor(atlasId, ctx.artDir);
    const Recipe recipe = readRecipe(file, vars);
    std::vector<RegionSpec> regions = recipe.regions;
    // Shared by both loops: a name repeated within the recipe is an error, while a directive's
    // region with a taken name is dropped, even if an earlier directive took it.
    std::set<std::string> names;
    for (const auto& r : regions)
        if (!names.insert(r.name).second) throw std::runtime_error(atlasId + ": region " + r.name + " twice");
    for (const auto& d : recipe.directives)
        for (auto& r : expandDirective(d, ctx))
            // A region the recipe draws by hand wins over the one the data would make.
            if (names.insert(r.name).second) regions.push_back(std::move(r));
    return regions;
}

void buildAtlas(const std::string& atlasId, const ArtContext& ctx,
                const std::optional<std::filesystem::path>& outDir,
                const std::optional<std::filesystem::path>& contactDir) {
    std::vector<Painted> painted;
    for (const auto& spec : regionsOf(atlasId, ctx)) painted.push_back(paintRegion(spec, ctx));
    std::vector<Rect> sizes;
    for (const auto& p : painted) sizes.push_back({0, 0, p.picture.width(), p.picture.height()});
    const PackResult packed = pack(sizes, kPadding, kMaxSide);
    Image texture(packed.width, packed.height);
    std::vector<AtlasRegion> regions;
    for (size_t i = 0; i < painted.size(); ++i) {
        texture.copy(painted[i].picture, packed.places[i].x, packed.places[i].y);
        regions.push_back({painted[i].name, packed.places[i], painted[i].frame});
    }
    // The two folders are independent; with neither given, everything is still painted and packed,
    // so errors there still surface.
    if (outDir) {
        writeAtf(*outDir / (atlasId + ".atf"), texture);
        writeAtlasXml(*outDir / (atlasId + ".xml"), atlasId + ".atf", regions);
    }
    if (contactDir) writePng(*contactDir / (atlasId + ".png"), contactSheet(atlasId, texture, regions, ctx));
}

}  // namespace artgen
