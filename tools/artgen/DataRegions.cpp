/*
 * Expands one recipe directive into the regions to paint, each a name, a size, a painter and its
 * string parameters. The directive's name picks a branch, and the branch draws its region names
 * from the master data, in the order found there. No state is kept between calls, and an unknown
 * name throws rather than giving an empty list.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "AtlasBuilder.h"
#include "CreatureSizes.h"

namespace artgen {

namespace {

RegionSpec region(const std::string& name, int w, int h, const std::string& painter,
                  std::initializer_list<std::pair<const char*, std::string>> params) {
    RegionSpec r;
    r.name = name, r.width = w, r.height = h, r.painter = painter;
    for (const auto& [k, v] : params) r.params.set(k, v);
    return r;
}

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

std::vector<RegionSpec> expandDirective(const Recipe::Directive& d, const ArtContext& ctx) {
    std::vector<RegionSpec> out;
    const MasterData& data = ctx.data;
    if (d.name == "monster_sprites") {
        for (const auto& m : data.monsters) {
            const auto [w, h] = spriteSize(m);
            for (int frame = 1; frame <= 2; ++frame)
                out.push_back(region(m.code + "_" + std::to_string(frame), w, h, "monster",
                                     {{"code", m.code}, {"frame", std::to_string(frame)}, {"trimmed", "1"}}));
        }
    } else if (d.name == "monster_figures") {
        for (const auto& m : data.monsters) {
            const auto [w, h] = spriteSize(m);
            const int k = figureFactor(m.code);
            // Frame 0 marks the figure; a 40x50 sprite gives 80x100, or 160x200 for a "unit_"
            // code.
            out.push_back(
                region(m.code, w * k, h * k, "monster", {{"code", m.code}, {"frame", "0"}, {"px", "1"}}));
        }
    } else if (d.name == "cages") {
        std::vector<std::string> codes = data.cages;
        // A boss already listed is skipped, so stories that share a cage add it once.
        for (const auto& s : data.stories)
            if (startsWith(s.boss, "cage") && std::find(codes.begin(), codes.end(), s.boss) == codes.end())
                codes.push_back(s.boss);
        const std::string size = d.params.get("size", "40x40");
        // stoi stops at the first non-digit, so "48x32" reads as 48 and the rest after the x as
        // 32. With no x, npos + 1 wraps to 0 and "40" means 40x40.
        const int w = std::stoi(size), h = std::stoi(size.substr(size.find('x') + 1));
        for (const auto& c : codes)
            out.push_back(region(c, w, h, d.params.get("painter", "cage"), {{"code", c}}));
    } else if (d.name == "speaker_faces") {
        const std::string speaker = d.params.get("speaker");
        // Face 00 leads the list even when the data doesn't name it.
        std::vector<std::string> faces{"chara_" + speaker + "_00"};
        for (const auto& f : data.facesOf("chara_" + speaker + "_"))
            if (std::find(faces.begin(), faces.end(), f) == faces.end()) faces.push_back(f);
        for (const auto& f : faces)
            out.push_back(region(f, 360, 480, "portrait",
                                 {{"speaker", speaker}, {"face", f.substr(f.rfind('_') + 1)}, {"px", "4"}}));
    } else if (d.name == "area_lines") {
        for (const auto& name : data.areaLineRegions())
            out.push_back(region(name, 320, 480, "eventscene", {{"scene", name}}));
    } else {
        throw std::runtime_error("unknown directive @" + d.name);
    }
    return out;
}

}  // namespace artgen
