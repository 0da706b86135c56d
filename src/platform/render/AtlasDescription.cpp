/*
 * Turns atlas XML into a table of named regions and answers lookups in it. Parsing fills a local
 * object and hands it back only once the whole text was accepted, so one bad entry rejects the
 * atlas rather than leaving it half read. The queries share a single map lookup and change
 * nothing.
 */
#include "platform/render/AtlasDescription.h"

#include <pugixml.hpp>

namespace platform {

std::optional<AtlasDescription> AtlasDescription::parse(std::string_view xml, std::string* error) {
    auto fail = [error](std::string reason) -> std::optional<AtlasDescription> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) return fail(std::string("atlas xml: ") + parsed.description());
    pugi::xml_node root = document.child("TextureAtlas");
    if (!root) return fail("atlas xml: no TextureAtlas element");

    AtlasDescription atlas;
    atlas._imagePath = root.attribute("imagePath").as_string();
    for (pugi::xml_node sub : root.children("SubTexture")) {
        std::string name = sub.attribute("name").as_string();
        if (name.empty()) return fail("atlas xml: a SubTexture without a name");
        Region region;
        region.rect = {sub.attribute("x").as_float(), sub.attribute("y").as_float(),
                       sub.attribute("width").as_float(), sub.attribute("height").as_float()};
        // A frame needs both sizes. If only frameX or frameY is missing it reads as 0, pugixml's
        // default for an absent attribute.
        if (sub.attribute("frameWidth") && sub.attribute("frameHeight")) {
            region.frame =
                Rect{sub.attribute("frameX").as_float(), sub.attribute("frameY").as_float(),
                     sub.attribute("frameWidth").as_float(), sub.attribute("frameHeight").as_float()};
        }
        // A repeated name overwrites the earlier region, so the last SubTexture wins.
        atlas._regions.insert_or_assign(std::move(name), region);
    }
    return atlas;
}

const AtlasDescription::Region* AtlasDescription::find(std::string_view name) const {
    // The map's transparent hash lets the view be looked up without building a std::string.
    auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : &found->second;
}

std::optional<Rect> AtlasDescription::region(std::string_view name) const {
    const Region* found = find(name);
    return found ? std::optional<Rect>(found->rect) : std::nullopt;
}

std::optional<Rect> AtlasDescription::frame(std::string_view name) const {
    const Region* found = find(name);
    return found ? found->frame : std::nullopt;
}

}  // namespace platform
