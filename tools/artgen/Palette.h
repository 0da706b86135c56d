#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "Image.h"

namespace artgen {

// Five shades of one hue, darkest first.
using Ramp = std::array<Rgba, 5>;

// The fixed palette every picture is painted from: named ramps ("red", shades "red0".."red4")
// and named single colours ("black", "white").
class Palette {
  public:
    static Palette load(const std::filesystem::path& file);

    const Ramp& ramp(const std::string& name) const;
    bool hasRamp(const std::string& name) const { return ramps_.count(name) != 0; }
    // "red3", "white" or a ramp name alone (its middle shade).
    Rgba color(const std::string& name) const;

  private:
    std::map<std::string, Ramp> ramps_;
    std::map<std::string, Rgba> colors_;
};

Rgba parseHexColor(const std::string& text);

}  // namespace artgen
