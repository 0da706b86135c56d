#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/geom/Rect.h"

namespace platform {

// The named regions of a texture atlas, from its XML:
//   <TextureAtlas imagePath="ID.atf"><SubTexture name="..." x="" y="" width="" height=""
//     [frameX="" frameY="" frameWidth="" frameHeight=""]/>...</TextureAtlas>
// A region's trim frame places the untrimmed picture relative to the region (frameX, frameY <= 0).
class AtlasDescription {
  public:
    struct Region {
        Rect rect;
        std::optional<Rect> frame;
    };

    // The parsed atlas, or nothing with the reason in `error`.
    static std::optional<AtlasDescription> parse(std::string_view xml, std::string* error = nullptr);

    const std::string& imagePath() const { return _imagePath; }
    std::size_t size() const { return _regions.size(); }
    // Null when the atlas has no region of that name.
    const Region* find(std::string_view name) const;
    // The region's rectangle in texture pixels, or nothing when there is no such region.
    std::optional<Rect> region(std::string_view name) const;
    // The trim frame, or nothing when the region has none (or does not exist).
    std::optional<Rect> frame(std::string_view name) const;
    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& [name, region] : _regions) visit(name, region);
    }

  private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::string _imagePath;
    std::unordered_map<std::string, Region, NameHash, std::equal_to<>> _regions;
};

}  // namespace platform
