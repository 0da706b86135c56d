#pragma once
#include <filesystem>
#include <string>

#include "Palette.h"

namespace artgen {

// The colours and features of one kind of landscape (themes.txt).
struct Theme {
    std::string name;
    Rgba skyTop, skyBottom;
    const Ramp *far, *mid, *ground, *detail;
    std::string tree, extra;
};

// The theme a map, area or scene name is given in themes.txt, or one chosen by its hash.
Theme themeFor(const std::filesystem::path& artDir, const Palette& palette, const std::string& name);

}  // namespace artgen
