/*
 * Lays out pictures on overview sheets, either the regions of an atlas or the monsters of the
 * master data. Both sheets are built in two passes: the first prepares the pictures and gives each
 * cell a size and a place, the second paints. The split is needed because the height of the sheet
 * is known only after the last row has been placed. Cells flow from left to right within a fixed
 * width, and each picture is painted over a checkerboard of its own size.
 */
#include "ContactSheet.h"

#include <algorithm>

#include "CreatureSizes.h"
#include "Lettering.h"

namespace artgen {

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kBox = 192;  // pictures are scaled to fit a square this big
constexpr int kGap = 12;
// Room for two lines of size 16 under a picture. With the 8 added to it, a cell has 48 below the
// picture height, and the second line, starting at 28, ends at 44.
constexpr int kLabel = 40;

// Small pictures grow by a whole factor, so that pixels stay square: 30 gives 192 / 30 = 6 and
// becomes 180, while 10 stops at the limit of 8 and becomes 80. From 97 to 192 the size is kept.
// Larger ones are divided by a rounded-up whole number: 300 is halved to 150.
Image fitted(const Image& src) {
    const int longest = std::max(src.width(), src.height());
    if (longest <= kBox / 2) {
        const int factor = std::max(1, kBox / longest);
        return src.scaled(std::min(factor, 8));
    }
    if (longest <= kBox) return src;
    const int divisor = (longest + kBox - 1) / kBox;
    // The limit of 1 keeps very thin strips alive: 400x2 is divided by 3, and its height would
    // otherwise round down to 0.
    return src.scaledTo(std::max(1, src.width() / divisor), std::max(1, src.height() / divisor));
}

void checkerboard(Image& img, Rect r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            // Squares are counted from the corner of the rectangle, not of the sheet, so each
            // picture's pattern starts with a full light square.
            const bool light = ((x - r.x) / 8 + (y - r.y) / 8) % 2 == 0;
            img.set(x, y, light ? Rgba{92, 92, 108, 255} : Rgba{70, 70, 84, 255});
        }
}

// The line runs just outside the rectangle and hides no pixel of the picture. The horizontal
// strips are 2 longer and supply the corners.
void frameRect(Image& img, Rect r, Rgba c) {
    img.fillRect({r.x - 1, r.y - 1, r.w + 2, 1}, c);
    img.fillRect({r.x - 1, r.y + r.h, r.w + 2, 1}, c);
    img.fillRect({r.x - 1, r.y, 1, r.h}, c);
    img.fillRect({r.x + r.w, r.y, 1, r.h}, c);
}

}  // namespace

Image contactSheet(const std::string& atlasId, const Image& texture, const std::vector<AtlasRegion>& sorted,
                   const ArtContext& ctx) {
    // Sorting works on a copy, so the caller's list keeps its order.
    std::vector<AtlasRegion> regions = sorted;
    std::sort(regions.begin(), regions.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    struct Cell {
        Image pic;
        std::string name, info;
        int x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<Cell> cells;
    for (const auto& r : regions) {
        Cell c;
        c.pic = fitted(texture.crop(r.rect));
        c.name = r.name;
        c.info = std::to_string(r.rect.w) + "x" + std::to_string(r.rect.h);
        if (!r.frame.empty())
            c.info += " frame " + std::to_string(r.frame.x) + "," + std::to_string(r.frame.y) + " " +
                      std::to_string(r.frame.w) + "x" + std::to_string(r.frame.h);
        const int textW = std::max(ctx.font.measure(c.name, 16), ctx.font.measure(c.info, 16));
        // The widest of picture, text and 96 decides, so long names widen their cell instead of
        // running into the next one.
        c.w = std::max({c.pic.width(), textW, 96}) + 8;
        c.h = c.pic.height() + kLabel + 8;
        cells.push_back(std::move(c));
    }
    // Flow the cells into rows.
    int x = kGap, y = 56, rowH = 0;
    for (auto& c : cells) {
        // The second condition keeps a cell that is wider than the sheet from leaving an empty row
        // behind when it already stands at the start of one. With cells 200 wide, seven fit: the
        // seventh ends at 1484, an eighth would end at 1696, past the limit of 1588.
        if (x + c.w > kSheetWidth - kGap && x > kGap) x = kGap, y += rowH + kGap, rowH = 0;
        c.x = x, c.y = y;
        x += c.w + kGap;
        rowH = std::max(rowH, c.h);
    }
    Image sheet(kSheetWidth, y + rowH + kGap, Rgba{34, 34, 44, 255});
    TextStyle title;
    title.fill = ctx.color("white");
    sheet.draw(
        letter(ctx.font,
               atlasId + "  (" + std::to_string(texture.width()) + "x" + std::to_string(texture.height()) +
                   ", " + std::to_string(regions.size()) + " regions)",
               32, title),
        kGap, 12);
    TextStyle nameStyle, infoStyle;
    nameStyle.fill = ctx.color("yellow4");
    infoStyle.fill = ctx.color("grey3");
    for (const auto& c : cells) {
        const Rect box{c.x + (c.w - c.pic.width()) / 2, c.y + 4, c.pic.width(), c.pic.height()};
        checkerboard(sheet, box);
        sheet.draw(c.pic, box.x, box.y);
        frameRect(sheet, box, Rgba{255, 80, 160, 255});
        sheet.draw(letter(ctx.font, c.name, 16, nameStyle), c.x + 4, c.y + c.pic.height() + 10);
        sheet.draw(letter(ctx.font, c.info, 16, infoStyle), c.x + 4, c.y + c.pic.height() + 28);
    }
    return sheet;
}

Image monsterSheet(const ArtContext& ctx, const std::vector<std::string>& codes, int zoom) {
    static const char* kAttributes[7] = {"-", "fire", "water", "wood", "light", "dark", "thunder"};
    // Goes through the registered "monster" painter with parameters passed as text, just as a
    // region specification would, so the sheet has no drawing code for monsters.
    auto paint = [&](const MasterData::Monster& m, int frame, int w, int h) {
        RegionSpec spec;
        spec.name = m.code, spec.width = w, spec.height = h, spec.painter = "monster";
        spec.params.set("code", m.code);
        spec.params.set("frame", std::to_string(frame));
        return painterNamed("monster")(spec, ctx);
    };
    struct Cell {
        Image figure, first, second, code, name;
        int attr = 0, w = 0, h = 0;
    };
    TextStyle codeStyle, nameStyle, rowStyle;
    codeStyle.fill = ctx.color("yellow4");
    nameStyle.fill = ctx.color("grey4");
    rowStyle.fill = ctx.color("white");
    std::vector<Cell> cells;
    for (const auto& m : ctx.data.monsters) {
        // An empty list means all monsters. A code that matches none is passed over without a
        // message.
        if (!codes.empty() && std::find(codes.begin(), codes.end(), m.code) == codes.end()) continue;
        const auto [w, h] = spriteSize(m);
        const int k = figureFactor(m.code);
        Cell c;
        c.figure = paint(m, 0, w * k, h * k).scaled(zoom);
        c.first = paint(m, 1, w, h).scaled(2 * zoom);
        c.second = paint(m, 2, w, h).scaled(2 * zoom);
        c.code = letter(ctx.font, m.code, 16, codeStyle);
        c.name = letter(ctx.font, m.name, 12, nameStyle);
        // Anything outside 1 to 6 is gathered under 0, which keeps the value a valid index into
        // the seven titles.
        c.attr = m.attr >= 1 && m.attr <= 6 ? m.attr : 0;
        // The 16 is the gap of 8 before each of the two field frames; the painting loop places
        // them with the same 8, so both must change together.
        c.w = std::max({c.figure.width() + 2 * c.first.width() + 16, c.code.width(), c.name.width()}) + 8;
        c.h = std::max(c.figure.height(), c.first.height()) + 48;
        cells.push_back(std::move(c));
    }
    // A stable sort keeps the order of the master data within each attribute.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return a.attr < b.attr; });
    // Place the cells: a new row at every attribute, and wherever a row is full.
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    std::vector<std::pair<int, int>> rowTitles;  // y, attribute
    // The start values force the first cell to open a row: no cell has attribute -1, and 12 - kGap
    // cancels the gap added there, so the first title stands at 12.
    int x = kSheetWidth, y = 12 - kGap, rowH = 0, attr = -1;
    for (const auto& c : cells) {
        if (c.attr != attr || x + c.w > kSheetWidth - kGap) {
            y += rowH + kGap;
            // Only a change of attribute gets a title and its 28 of height; a row that merely
            // continues the same attribute does not.
            if (c.attr != attr) rowTitles.push_back({y, c.attr}), y += 28;
            x = kGap, rowH = 0, attr = c.attr;
        }
        places.push_back({x, y});
        x += c.w + kGap;
        rowH = std::max(rowH, c.h);
    }
    Image sheet(kSheetWidth, y + rowH + kGap, Rgba{34, 34, 44, 255});
    for (const auto& [ty, a] : rowTitles)
        sheet.draw(letter(ctx.font, kAttributes[a], 24, rowStyle), kGap, ty);
    // Each cell has pushed exactly one place, in the same order, so one index serves both lists.
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        const Rect fig{places[i].x + 4, places[i].y + 4, c.figure.width(), c.figure.height()};
        checkerboard(sheet, fig);
        sheet.draw(c.figure, fig.x, fig.y);
        for (int f = 0; f < 2; ++f) {
            const Rect box{fig.x + fig.w + 8 + f * (c.first.width() + 8), fig.y, c.first.width(),
                           c.first.height()};
            checkerboard(sheet, box);
            sheet.draw(f == 0 ? c.first : c.second, box.x, box.y);
        }
        const int textY = places[i].y + c.h - 40;
        sheet.draw(c.code, places[i].x + 4, textY);
        sheet.draw(c.name, places[i].x + 4, textY + 20);
    }
    return sheet;
}

}  // namespace artgen
