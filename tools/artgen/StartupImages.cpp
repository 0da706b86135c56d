#include "StartupImages.h"

#include <algorithm>
#include <cmath>

#include "AtlasFiles.h"
#include "Draw.h"
#include "Landscape.h"
#include "Lettering.h"
#include "Widgets.h"

namespace artgen {

namespace {

// Launch images and logo are painted at a quarter (or third) of their size and enlarged, so that
// every device shows the same chunky pixels.

// The studio's emblem: a round badge of night sky holding a crescent moon and a star, rimmed in gold.
void studioEmblem(const ArtContext& ctx, Image& art, int cx, int cy, int radius) {
    const Ramp &gold = ctx.ramp("gold"), &navy = ctx.ramp("navy");
    const auto x = static_cast<float>(cx), y = static_cast<float>(cy), r = static_cast<float>(radius);
    draw::ellipse(art, x, y, r + 1, r + 1, ctx.color("ink"));
    draw::ellipse(art, x, y, r, r, gold[1]);
    draw::ellipse(art, x - 0.5f, y - 0.5f, r - 1, r - 1, gold[3]);
    draw::ellipse(art, x, y, r - 2, r - 2, gold[2]);
    draw::ellipse(art, x, y, r - 3, r - 3, navy[1]);
    draw::ellipse(art, x, y + r * 0.3f, r - 4, (r - 4) * 0.55f, navy[2]);  // a glow low in the badge
    draw::ellipse(art, x - r * 0.12f, y, r * 0.46f, r * 0.46f, ctx.ramp("ice")[4]);
    draw::ellipse(art, x + r * 0.06f, y - r * 0.1f, r * 0.4f, r * 0.4f, navy[1]);  // bites the crescent
    widgets::sparkle(art, cx + radius * 4 / 10, cy + radius / 6, std::max(2, radius / 5), gold[4]);
    art.set(cx + radius * 4 / 10, cy + radius / 6, ctx.color("white"));
}

Image launchImage(const ArtContext& ctx, int w, int h, int px) {
    Image art(w / px, h / px);
    const int aw = art.width(), ah = art.height();
    draw::ditherGradient(art, {0, 0, aw, ah}, ctx.ramp("navy")[0], ctx.ramp("purple")[1]);
    landscape::Rng rng(7);
    for (int i = 0; i < aw * ah / 120; ++i)
        art.set(rng.below(aw), rng.below(ah), i % 4 ? ctx.ramp("navy")[3] : ctx.color("white"));
    // A faint glow of dawn along the bottom.
    for (int y = ah * 7 / 8; y < ah; ++y)
        for (int x = 0; x < aw; ++x)
            if (draw::ditherOn(x, y, (y - ah * 7 / 8.0f) / (ah / 8.0f))) art.set(x, y, ctx.ramp("purple")[2]);
    TextStyle s;
    s.fill = ctx.color("white"), s.fillBottom = ctx.ramp("ice")[3], s.outline = ctx.color("ink"),
    s.outlineWidth = 2, s.shadow = ctx.ramp("purple")[0], s.shadowOffset = 2;
    const Image word = letter(ctx.font, "TOLVANE", 16, s);
    TextStyle small;
    small.fill = ctx.ramp("gold")[3], small.outline = ctx.color("ink");
    const Image games = letter(ctx.font, "GAMES", 16, small);
    const int cy = ah / 2, emblem = std::max(12, aw / 9);
    studioEmblem(ctx, art, aw / 2, cy - word.height() / 2 - emblem - 6, emblem);
    drawCentered(art, word, {0, cy - word.height() / 2, aw, word.height()});
    // "GAMES" on a gold rule with diamond ends under the name.
    const int ruleY = cy + word.height() / 2 + 3 + games.height() / 2, half = word.width() / 2 + 4;
    const int gap = games.width() / 2 + 3;
    art.fillRect({aw / 2 - half, ruleY, half - gap, 1}, ctx.ramp("gold")[2]);
    art.fillRect({aw / 2 + gap, ruleY, half - gap, 1}, ctx.ramp("gold")[2]);
    for (const int end : {aw / 2 - half, aw / 2 + half})
        draw::polygon(art,
                      {{end - 2.0f, ruleY + 0.5f},
                       {end + 0.5f, ruleY - 2.0f},
                       {end + 3.0f, ruleY + 0.5f},
                       {end + 0.5f, ruleY + 3.0f}},
                      ctx.ramp("gold")[3]);
    art.draw(games, aw / 2 - games.width() / 2, ruleY - games.height() / 2);
    Image out = art.scaled(px);
    Image sized(w, h, ctx.ramp("navy")[0]);
    sized.copy(out, 0, 0);
    return sized;
}

// The partner's logo: a teal "Q" made of a shaded ring and a tail, lit on a dark tile, its name below,
// all within the middle half of the picture's height and two thirds of its width, which every screen
// shape shows when the picture is fitted to cover it.
Image partnerLogo(const ArtContext& ctx) {
    Image art(160, 240, ctx.color("black"));
    const Ramp &teal = ctx.ramp("teal"), &ice = ctx.ramp("ice");
    widgets::window(art, {46, 60, 68, 68}, ctx.ramp("navy"), teal, 12, 3);
    const float cx = 80, cy = 94;
    Image q(160, 240);
    // The ring, lit from the upper left: lighter towards the light, darker away from it.
    for (int y = 0; y < q.height(); ++y)
        for (int x = 0; x < q.width(); ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::hypot(dx, dy);
            if (d < 11 || d > 21) continue;
            const float light = -(dx + dy) / (d * 1.4142f);
            q.set(x, y, teal[light > 0.55f ? 4 : light > -0.2f ? 3 : 2]);
        }
    draw::line(q, cx + 7, cy + 7, cx + 20, cy + 20, 6, teal[2]);
    draw::line(q, cx + 7, cy + 6, cx + 18, cy + 17, 2, teal[3]);
    draw::outline(q, ctx.color("ink"));
    draw::ellipse(q, cx - 10, cy - 12, 2.5f, 1.8f, ctx.color("white"));  // a glint on the ring
    art.draw(q, 0, 0);
    widgets::sparkle(art, 108, 66, 4, ice[4]);
    TextStyle name;
    name.fill = ctx.color("white"), name.fillBottom = ice[3], name.outline = teal[1], name.outlineWidth = 1;
    name.bold = true;
    drawCentered(art, letter(ctx.font, "quen", 32, name), {0, 130, 160, 32});
    TextStyle tag;
    tag.fill = teal[3];
    drawCentered(art, letter(ctx.font, "PARTNER", 16, tag), {0, 162, 160, 16});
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
