#include "ContactSheet.h"

#include <algorithm>

#include "Lettering.h"

namespace artgen {

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kBox = 192;  // pictures are scaled to fit a square this big
constexpr int kGap = 12;
constexpr int kLabel = 40;

Image fitted(const Image& src) {
    const int longest = std::max(src.width(), src.height());
    if (longest <= kBox / 2) {
        const int factor = std::max(1, kBox / longest);
        return src.scaled(std::min(factor, 8));
    }
    if (longest <= kBox) return src;
    const int divisor = (longest + kBox - 1) / kBox;
    return src.scaledTo(std::max(1, src.width() / divisor), std::max(1, src.height() / divisor));
}

void checkerboard(Image& img, Rect r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            const bool light = ((x - r.x) / 8 + (y - r.y) / 8) % 2 == 0;
            img.set(x, y, light ? Rgba{92, 92, 108, 255} : Rgba{70, 70, 84, 255});
        }
}

void frameRect(Image& img, Rect r, Rgba c) {
    img.fillRect({r.x - 1, r.y - 1, r.w + 2, 1}, c);
    img.fillRect({r.x - 1, r.y + r.h, r.w + 2, 1}, c);
    img.fillRect({r.x - 1, r.y, 1, r.h}, c);
    img.fillRect({r.x + r.w, r.y, 1, r.h}, c);
}

}  // namespace

Image contactSheet(const std::string& atlasId, const Image& texture, const std::vector<AtlasRegion>& sorted,
                   const ArtContext& ctx) {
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
        c.w = std::max({c.pic.width(), textW, 96}) + 8;
        c.h = c.pic.height() + kLabel + 8;
        cells.push_back(std::move(c));
    }
    // Flow the cells into rows.
    int x = kGap, y = 56, rowH = 0;
    for (auto& c : cells) {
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

}  // namespace artgen
