#include "StartupImages.h"

#include <algorithm>

#include "AtlasFiles.h"
#include "Draw.h"
#include "Landscape.h"
#include "Lettering.h"
#include "Widgets.h"

namespace artgen {

namespace {

// Launch images and logo are painted at a quarter (or third) of their size and enlarged, so that
// every device shows the same chunky pixels.
Image launchImage(const ArtContext& ctx, int w, int h, int px) {
    Image art(w / px, h / px);
    const int aw = art.width(), ah = art.height();
    draw::ditherGradient(art, {0, 0, aw, ah}, ctx.ramp("navy")[0], ctx.ramp("purple")[1]);
    landscape::Rng rng(7);
    for (int i = 0; i < aw * ah / 120; ++i)
        art.set(rng.below(aw), rng.below(ah), i % 4 ? ctx.ramp("navy")[3] : ctx.color("white"));
    TextStyle s;
    s.fill = ctx.color("white"), s.fillBottom = ctx.ramp("ice")[3], s.outline = ctx.color("ink"),
    s.outlineWidth = 2;
    const Image word = letter(ctx.font, "TOLVANE", 16, s);
    const int cy = ah / 2;
    widgets::sparkle(art, aw / 2, cy - word.height() - 6, 3, ctx.color("yellow4"));
    drawCentered(art, word, {0, cy - word.height() / 2, aw, word.height()});
    art.fillRect({aw / 2 - word.width() / 2, cy + word.height() / 2 + 3, word.width(), 1},
                 ctx.ramp("gold")[3]);
    Image out = art.scaled(px);
    Image sized(w, h, ctx.ramp("navy")[0]);
    sized.copy(out, 0, 0);
    return sized;
}

Image partnerLogo(const ArtContext& ctx) {
    Image art(160, 240, ctx.color("black"));
    widgets::window(art, {40, 80, 80, 80}, ctx.ramp("teal"), ctx.ramp("ice"), 12, 3);
    TextStyle big;
    big.fill = ctx.color("white"), big.outline = ctx.ramp("teal")[0], big.outlineWidth = 1;
    drawCentered(art, letter(ctx.font, "Q", 32, big), {40, 80, 80, 80});
    TextStyle name;
    name.fill = ctx.ramp("ice")[4];
    drawCentered(art, letter(ctx.font, "quen", 16, name), {0, 168, 160, 18});
    return art.scaled(4);
}

// Wallpapers of the letterbox bands, 640 x 320, painted at a quarter size. The game cuts a band off at
// any depth, turns it for the side bars, repeats the picture's inner half where a bar is deeper and
// mirrors its outer border along the game's edge (src/Preloader.cpp), so each is a frame border of 4 art
// rows (16 pixels) at its outer edge and then a lattice that repeats every 20 art rows: quilted navy
// diamonds holding a gold star (top) or a monster's paw print (bottom). Nothing in it lines up with the
// game's picture.
constexpr int kWallpaperArtWidth = 160, kWallpaperArtHeight = 80, kLattice = 20;

void pawPrint(Image& art, int cx, int cy, Rgba c) {
    static constexpr const char* kPaw[] = {"..##.##..", "..##.##..", "##.....##", "##.###.##",
                                           "..#####..", ".#######.", ".#######.", "..##.##.."};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 9; ++x)
            if (kPaw[y][x] == '#') art.set(cx - 4 + x, cy - 4 + y, c);
}

Image wallpaper(const ArtContext& ctx, bool top) {
    Image art(kWallpaperArtWidth, kWallpaperArtHeight);
    const Ramp &navy = ctx.ramp("navy"), &gold = ctx.ramp("gold");
    const Rgba ink = ctx.color("ink");
    // Rows counted from the screen's edge: the top wallpaper's first row, the bottom one's last.
    const auto rowFromEdge = [&](int d) { return top ? d : kWallpaperArtHeight - 1 - d; };
    constexpr int border = 4;
    for (int d = border; d < kWallpaperArtHeight; ++d) {
        const int y = rowFromEdge(d), ly = (d - border) % kLattice;
        for (int x = 0; x < kWallpaperArtWidth; ++x) {
            // Diamonds of the lattice: |dx| + |dy| from the cell's centre.
            const int lx = x % kLattice;
            const int diamond = std::abs(lx - kLattice / 2) + std::abs(ly - kLattice / 2);
            Rgba c = navy[1];
            if (diamond == kLattice / 2)
                c = navy[2];  // the quilt's seams
            else if (diamond < kLattice / 2 - 2 && draw::ditherOn(x, y, 0.25f))
                c = navy[2];                               // raised cushion
            if (diamond == kLattice / 2 + 1) c = navy[0];  // seam shadow
            art.set(x, y, c);
        }
    }
    // A motif in every other cell, alternating by row of cells so the lattice reads on any cut.
    for (int cellY = 0; cellY * kLattice + border < kWallpaperArtHeight; ++cellY)
        for (int cellX = 0; cellX < kWallpaperArtWidth / kLattice; ++cellX) {
            if ((cellX + cellY) % 2) continue;
            const int cx = cellX * kLattice + kLattice / 2;
            const int cy = rowFromEdge(border + cellY * kLattice + kLattice / 2);
            if (top) {
                widgets::sparkle(art, cx, cy, 3, gold[3]);
                art.set(cx, cy, gold[4]);
            } else {
                pawPrint(art, cx, cy, navy[3]);
            }
        }
    // The frame border along the outer edge: ink, gold and its shade, ink.
    const Rgba rim[border] = {ink, gold[3], gold[1], ink};
    for (int d = 0; d < border; ++d) art.fillRect({0, rowFromEdge(d), kWallpaperArtWidth, 1}, rim[d]);
    return art.scaled(4);
}

}  // namespace

void writeStartupImages(const ArtContext& ctx, const std::filesystem::path& outDir) {
    writePng(outDir / "quen.png", partnerLogo(ctx));
    writePng(outDir / "Default_2x.png", launchImage(ctx, 640, 960, 4));
    writePng(outDir / "Default_568h_2x.png", launchImage(ctx, 640, 1136, 4));
    writePng(outDir / "Default_667h_2x.png", launchImage(ctx, 750, 1334, 4));
    writePng(outDir / "Default_736h_3x.png", launchImage(ctx, 1242, 2208, 6));
    writePng(outDir / "Default_Portrait_2x_ipad.png", launchImage(ctx, 1536, 2048, 8));
    writePng(outDir / "wallpaper_top.png", wallpaper(ctx, true));
    writePng(outDir / "wallpaper_bottom.png", wallpaper(ctx, false));
}

}  // namespace artgen
