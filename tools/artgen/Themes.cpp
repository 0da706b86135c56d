/*
 * Reads themes.txt afresh on each call, collecting theme rows and name assignments side by side,
 * so the two may stand in any order in the file.
 */
#include "Themes.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Hash.h"

namespace artgen {

Theme themeFor(const std::filesystem::path& artDir, const Palette& palette, const std::string& name) {
    std::ifstream in(artDir / "themes.txt");
    if (!in) throw std::runtime_error("cannot read themes.txt");
    std::vector<Theme> themes;
    std::map<std::string, std::string> assigned;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream w(line);
        std::string first;
        if (!(w >> first) || first[0] == '#') continue;
        if (first == "theme") {
            Theme t;
            std::string top, bottom, far, mid, ground, detail;
            w >> t.name >> top >> bottom >> far >> mid >> ground >> detail >> t.tree >> t.extra;
            t.skyTop = palette.color(top), t.skyBottom = palette.color(bottom);
            // These are addresses, not copies, so the ramps that palette.ramp refers to must
            // outlive the returned theme.
            t.far = &palette.ramp(far), t.mid = &palette.ramp(mid), t.ground = &palette.ramp(ground);
            t.detail = &palette.ramp(detail);
            themes.push_back(t);
        } else {
            w >> assigned[first];
        }
    }
    if (themes.empty()) throw std::runtime_error("themes.txt lists no theme");
    const auto it = assigned.find(name);
    if (it != assigned.end())
        for (const auto& t : themes)
            if (t.name == it->second) return t;
    // Also reached when the assigned theme has no row. The modulus is the number of rows, so
    // adding a theme can change what unassigned names get.
    return themes[hash32(name) % themes.size()];
}

}  // namespace artgen
