/*
 * Turns packed glyphs into the two files of a bitmap font: an indexed PNG page and an XML
 * description that points at it. The glyphs must already carry the x and y that PagePacker gave
 * them, and the page size must be the one returned with them, since both files are built from the
 * same positions. Each file goes through writeReplacing, and a failure in either one reaches the
 * caller as a plain false.
 */
#include "BmFontWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <pugixml.hpp>

namespace fontgen {
namespace {

// Writes through a temporary file and renames it, so a failed run leaves no half-written asset.
template <typename WriteFunction>
bool writeReplacing(const std::filesystem::path& path, WriteFunction writeTo) {
    // The temporary file stands beside its target, as in title.png.part, so the rename stays
    // within one folder.
    std::filesystem::path temporary = path;
    temporary += ".part";
    if (!writeTo(temporary)) return false;
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

}  // namespace

bool BmFontWriter::write(const std::filesystem::path& folder, const std::string& name, const Metrics& metrics,
                         const std::vector<Glyph>& glyphs, PagePacker::Page page) {
    std::error_code error;
    // The error is not looked at here: if the folder cannot be made, writing the page into it
    // fails and write returns false.
    std::filesystem::create_directories(folder, error);
    // The page comes first and && stops at a failure, so a new description is put in place only
    // after its page.
    return writeReplacing(folder / (name + ".png"),
                          [&](const auto& p) { return writePng(p, glyphs, page); }) &&
           writeReplacing(folder / (name + ".fnt"),
                          [&](const auto& p) { return writeDescription(p, name, metrics, glyphs, page); });
}

bool BmFontWriter::writePng(const std::filesystem::path& path, const std::vector<Glyph>& glyphs,
                            PagePacker::Page page) {
    // White glyphs whose coverage is their alpha, written as an 8-bit page with one palette entry per
    // alpha (empty pixels stay transparent black): a quarter of the bytes to inflate at start-up.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, page.width, page.height, 8, SDL_PIXELFORMAT_INDEX8);
    if (!surface) return false;
    SDL_Color coverage[256];
    coverage[0] = {0, 0, 0, 0};
    for (int i = 1; i < 256; ++i) coverage[i] = {255, 255, 255, static_cast<Uint8>(i)};
    SDL_SetPaletteColors(surface->format->palette, coverage, 0, 256);
    SDL_FillRect(surface, nullptr, 0);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    for (const Glyph& glyph : glyphs) {
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                // Surface rows are pitch bytes apart, which can be more than the page width, while
                // coverage rows follow each other without gaps. With a pitch of 64 and a glyph at
                // (1, 12), its pixel (2, 3) goes to (12 + 3) * 64 + 1 + 2 = 963. Nothing is
                // clipped, so the glyph must lie inside the page.
                pixels[(glyph.y + y) * surface->pitch + glyph.x + x] =
                    glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)];
            }
        }
    }
    // The result is kept first so that the surface is freed on success and on failure.
    bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

bool BmFontWriter::writeDescription(const std::filesystem::path& path, const std::string& name,
                                    const Metrics& metrics, const std::vector<Glyph>& glyphs,
                                    PagePacker::Page page) {
    pugi::xml_document document;
    pugi::xml_node font = document.append_child("font");
    pugi::xml_node info = font.append_child("info");
    info.append_attribute("face") = name.c_str();
    info.append_attribute("size") = metrics.size;
    info.append_attribute("bold") = 0;
    info.append_attribute("italic") = 0;
    info.append_attribute("charset") = "";
    info.append_attribute("unicode") = 1;
    info.append_attribute("stretchH") = 100;
    info.append_attribute("smooth") = 0;
    info.append_attribute("aa") = 0;
    info.append_attribute("padding") = "0,0,0,0";
    info.append_attribute("spacing") = "1,1";
    pugi::xml_node common = font.append_child("common");
    common.append_attribute("lineHeight") = metrics.lineHeight;
    common.append_attribute("base") = metrics.baseline;
    common.append_attribute("scaleW") = page.width;
    common.append_attribute("scaleH") = page.height;
    common.append_attribute("pages") = 1;
    common.append_attribute("packed") = 0;
    pugi::xml_node pageNode = font.append_child("pages").append_child("page");
    pageNode.append_attribute("id") = 0;
    // This must be the name write gives the finished page, not the temporary path. It has no
    // folder, so the two files have to stay together.
    pageNode.append_attribute("file") = (name + ".png").c_str();
    pugi::xml_node chars = font.append_child("chars");
    // Blank glyphs such as the space are counted and listed too: they have no pixels, but their
    // xadvance still moves the pen.
    chars.append_attribute("count") = static_cast<unsigned>(glyphs.size());
    for (const Glyph& glyph : glyphs) {
        pugi::xml_node c = chars.append_child("char");
        c.append_attribute("id") = static_cast<unsigned>(glyph.codePoint);
        c.append_attribute("x") = glyph.x;
        c.append_attribute("y") = glyph.y;
        c.append_attribute("width") = glyph.width;
        c.append_attribute("height") = glyph.height;
        c.append_attribute("xoffset") = glyph.xOffset;
        c.append_attribute("yoffset") = glyph.yOffset;
        c.append_attribute("xadvance") = glyph.xAdvance;
        c.append_attribute("page") = 0;
        c.append_attribute("chnl") = 15;
    }
    font.append_child("kernings").append_attribute("count") = 0;
    return document.save_file(path.c_str(), "  ", pugi::format_default, pugi::encoding_utf8);
}

}  // namespace fontgen
