#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "Font.h"
#include "Image.h"
#include "MasterData.h"
#include "Palette.h"
#include "Pixmaps.h"
#include "Recipe.h"

namespace artgen {

// Everything a painter may read: the palette, the dot font, the master data and the pixel maps.
struct ArtContext {
    std::filesystem::path artDir;
    Palette palette;
    Font font;
    MasterData data;
    Pixmaps pixmaps;

    Rgba color(const std::string& name) const { return palette.color(name); }
    const Ramp& ramp(const std::string& name) const { return palette.ramp(name); }
};

// A painter draws one region at its untrimmed size.
using Painter = std::function<Image(const RegionSpec&, const ArtContext&)>;
using PainterRegistry = std::map<std::string, Painter>;

const Painter& painterNamed(const std::string& name);

// Each painter family adds its painters to the registry.
void addUiPainters(PainterRegistry& registry);
void addMonsterPainter(PainterRegistry& registry);
void addHeroPainter(PainterRegistry& registry);
void addPortraitPainters(PainterRegistry& registry);
void addPropPainters(PainterRegistry& registry);
void addScenePainters(PainterRegistry& registry);
void addEffectPainters(PainterRegistry& registry);

}  // namespace artgen
