/*
 * Loads named ramps and single colours from a text file and resolves colour names against them.
 * Bad colours and unknown names throw, so a misspelling stops the run instead of painting
 * something wrong.
 */
#include "Palette.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace artgen {

Rgba parseHexColor(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') throw std::runtime_error("bad colour: " + text);
    // For "#1a2b3c" the shifts and the narrowing to eight bits give 1a, 2b and 3c; alpha is always
    // 255.
    const unsigned long v = std::stoul(text.substr(1), nullptr, 16);
    return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255};
}

Palette Palette::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read palette " + file.string());
    Palette p;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, name;
        if (!(words >> kind >> name) || kind[0] == '#') continue;
        if (kind == "ramp") {
            Ramp r;
            // All five shades are required: a missing one leaves hex empty, which the parser
            // rejects.
            for (auto& shade : r) {
                std::string hex;
                words >> hex;
                shade = parseHexColor(hex);
            }
            p.ramps_[name] = r;
        } else if (kind == "color") {
            std::string hex;
            words >> hex;
            p.colors_[name] = parseHexColor(hex);
        }
    }
    return p;
}

const Ramp& Palette::ramp(const std::string& name) const {
    const auto it = ramps_.find(name);
    if (it == ramps_.end()) throw std::runtime_error("no ramp named " + name);
    return it->second;
}

Rgba Palette::color(const std::string& name) const {
    // The order settles clashes: a single colour wins over a ramp of the same name, and both win
    // over reading a final digit as a shade. "red3" is cut into "red" and index 3.
    if (const auto it = colors_.find(name); it != colors_.end()) return it->second;
    if (hasRamp(name)) return ramp(name)[2];
    if (!name.empty() && name.back() >= '0' && name.back() <= '4') {
        const std::string base = name.substr(0, name.size() - 1);
        if (hasRamp(base)) return ramp(base)[name.back() - '0'];
    }
    throw std::runtime_error("no colour named " + name);
}

}  // namespace artgen
