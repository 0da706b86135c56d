/*
 * Builds bitmap fonts from a glyph page and its XML description, and keeps the program-wide table
 * that maps ids to them. Parsing stops at the first problem it checks for and drops the half-built
 * font. Layout code then looks up glyphs and kerning by code point. Each change of the table
 * raises a version number, which TextField compares with the one it last saw to know that its font
 * may have come, gone or been replaced.
 */
#include "platform/text/BitmapFont.h"

#include <pugixml.hpp>

#include <cmath>
#include <map>

namespace platform {

namespace {
// The first code point fills the upper 32 bits, so order counts: (0x41, 0x56) gives 0x4100000056
// and the reverse pair gives 0x5600000041.
std::uint64_t pairKey(char32_t first, char32_t second) {
    return (std::uint64_t(first) << 32) | second;
}

struct Registry {
    // The transparent std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, BitmapFontPtr, std::less<>> fonts;
    std::uint64_t version = 1;
};

// Never destroyed, so that fonts can be unregistered by other static objects at exit.
Registry& registry() {
    static auto* instance = new Registry();
    return *instance;
}
}  // namespace

BitmapFontPtr BitmapFont::parse(TexturePtr page, std::string_view fntXml, std::string* error) {
    auto fail = [error](std::string reason) -> BitmapFontPtr {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    if (!page) return fail("font: no glyph page");
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(fntXml.data(), fntXml.size());
    if (!parsed) return fail(std::string("font xml: ") + parsed.description());
    pugi::xml_node root = document.child("font");
    if (!root) return fail("font xml: no font element");

    auto font = std::make_shared<BitmapFont>();
    font->_page = std::move(page);
    pugi::xml_node info = root.child("info");
    font->_face = info.attribute("face").as_string();
    // A negative size keeps only its magnitude, so -32 becomes 32; a missing attribute reads as 0.
    font->_size = std::abs(info.attribute("size").as_float());
    pugi::xml_node common = root.child("common");
    font->_lineHeight = common.attribute("lineHeight").as_float();
    font->_baseline = common.attribute("base").as_float();
    // TextField divides by the size, so a size of 0 falls back to the line height, which the next
    // check requires to be above 0.
    if (font->_size <= 0) font->_size = font->_lineHeight;
    if (font->_lineHeight <= 0) return fail("font xml: no line height");

    for (pugi::xml_node c : root.child("chars").children("char")) {
        // Glyphs live on the one page; any further page is not supported.
        if (c.attribute("page").as_int() != 0) continue;
        Glyph glyph;
        glyph.source = {c.attribute("x").as_float(), c.attribute("y").as_float(),
                        c.attribute("width").as_float(), c.attribute("height").as_float()};
        glyph.xOffset = c.attribute("xoffset").as_float();
        glyph.yOffset = c.attribute("yoffset").as_float();
        glyph.xAdvance = c.attribute("xadvance").as_float();
        // A repeated id overwrites the earlier glyph.
        font->_glyphs[char32_t(c.attribute("id").as_uint())] = glyph;
    }
    if (font->_glyphs.empty()) return fail("font xml: no glyphs");
    for (pugi::xml_node k : root.child("kernings").children("kerning")) {
        font->_kernings[pairKey(char32_t(k.attribute("first").as_uint()),
                                char32_t(k.attribute("second").as_uint()))] =
            k.attribute("amount").as_float();
    }
    return font;
}

// The pointer leads into this font's own map, so a caller must keep the font alive while using it.
const BitmapFont::Glyph* BitmapFont::glyph(char32_t codePoint) const {
    auto found = _glyphs.find(codePoint);
    return found == _glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    if (_kernings.empty()) return 0;
    auto found = _kernings.find(pairKey(first, second));
    return found == _kernings.end() ? 0 : found->second;
}

void BitmapFont::registerFont(const std::string& id, BitmapFontPtr font) {
    registry().fonts[id] = std::move(font);
    ++registry().version;
}

void BitmapFont::unregisterFont(std::string_view id) {
    auto found = registry().fonts.find(id);
    // An unknown id leaves the version alone, which spares every field a needless layout.
    if (found == registry().fonts.end()) return;
    registry().fonts.erase(found);
    ++registry().version;
}

BitmapFontPtr BitmapFont::find(std::string_view id) {
    auto found = registry().fonts.find(id);
    return found == registry().fonts.end() ? nullptr : found->second;
}

std::uint64_t BitmapFont::registryVersion() {
    return registry().version;
}

}  // namespace platform
