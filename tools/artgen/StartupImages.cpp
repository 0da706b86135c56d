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

// Wallpapers for the letterbox bands, 640 wide. The top one shows its top rows first (sky), the
// bottom one its bottom rows (ground with grass).
Image wallpaper(const ArtContext& ctx, bool top) {
    Image art(160, 80);
    const Theme t = themeFor(ctx.artDir, ctx.palette, "stage_10100");
    if (top) {
        landscape::sky(art, 0, 80, t, 5);
        for (int x = 0; x < 160; ++x)
            for (int y = 0; y < 6; ++y)
                art.set(x, y, (y + x / 2) % 6 < 3 ? ctx.ramp("navy")[2] : ctx.ramp("navy")[1]);
    } else {
        art.fillRect({0, 0, 160, 80}, t.skyBottom);
        landscape::hills(art, 160, 20, 6, 80, *t.mid, 2, 9);
        landscape::ground(art, 34, 80, 160, t, 3);
        for (int x = 0; x < 160; ++x)
            for (int y = 74; y < 80; ++y)
                art.set(x, y, (y + x / 2) % 6 < 3 ? ctx.ramp("navy")[2] : ctx.ramp("navy")[1]);
    }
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
