// Landscapes (home fields, area layers, story backdrops), the title picture, the header bar and
// the footer banner.
#include <algorithm>
#include <cmath>

#include "ArtContext.h"
#include "CreatureSizes.h"
#include "Draw.h"
#include "FieldScene.h"
#include "Hash.h"
#include "Icons.h"
#include "Landscape.h"
#include "Lettering.h"
#include "Widgets.h"

namespace artgen {

namespace {

using namespace landscape;

Theme themeOf(const RegionSpec& r, const ArtContext& ctx) {
    return themeFor(ctx.artDir, ctx.palette, r.params.get("theme", r.params.get("scene")));
}

// Home field background: the horizon sits below the header so the field is open ground.
Image fieldPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    const Theme t = themeOf(r, ctx);
    fieldScene(img, t, ctx.palette, hash32(r.params.get("theme")), r.height * 36 / 100);
    return img;
}

Image eventScenePainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    const std::string scene = r.params.get("scene");
    const Theme t = themeOf(r, ctx);
    const uint32_t seed = hash32(scene);
    const bool enclosure = r.params.getInt("fence") != 0;
    const int horizon = enclosure ? r.height * 29 / 100 : r.height * 45 / 100;
    fieldScene(img, t, ctx.palette, seed, horizon);
    if (enclosure) {
        // The fenced meadow inside the cage: posts and rails along the horizon and down both sides.
        const Rgba wood = ctx.ramp("brown")[3], dark = ctx.ramp("brown")[1], ink = ctx.color("ink");
        for (int x = 4; x < r.width; x += 24) {
            img.fillRect({x - 1, horizon - 14, 6, 20}, ink);
            img.fillRect({x, horizon - 13, 4, 18}, wood);
            img.fillRect({x + 3, horizon - 13, 1, 18}, dark);
        }
        for (int rail = 0; rail < 2; ++rail) {
            img.fillRect({0, horizon - 10 + rail * 8, r.width, 4}, ink);
            img.fillRect({0, horizon - 9 + rail * 8, r.width, 2}, wood);
        }
    }
    if (r.params.getInt("castle") != 0)
        castle(img, r.width / 2, horizon - r.height / 20, r.height / 5, ctx.palette);
    return img;
}

// Area layers (scale 4 in the game): each tiles across its own width. The distant view and the
// background are as tall as each other, so that a row of one meets the same row of the other wherever
// they are drawn; the recipe names the rows: `sky` (the highest row any place shows: the sky is painted
// from there down, plain above), `horizon` (the far hills' crest), `crest` (the background hills') and
// `slope` (the foot of a lower line of trees, none without it).
Image distantPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    const Theme t = themeOf(r, ctx);
    const uint32_t seed = hash32(r.params.get("theme"));
    const int skyTop = r.params.getInt("sky"), horizon = r.params.getInt("horizon", r.height * 66 / 100);
    img.fillRect({0, 0, r.width, skyTop}, t.skyTop);
    sky(img, skyTop, horizon + r.height / 20, t, seed);
    extras(img, r.height, t, seed, true);
    hills(img, r.width, static_cast<float>(horizon), r.height * 0.025f, r.height, *t.far, 2, seed + 1);
    return img;
}

Image midgroundPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    const Theme t = themeOf(r, ctx);
    const uint32_t seed = hash32(r.params.get("theme")) + 11;
    const float crest = static_cast<float>(r.params.getInt("crest", r.height * 45 / 100));
    const float amplitude = std::min(r.height * 0.16f, 5.0f);
    hills(img, r.width, crest, amplitude, r.height, *t.mid, 2, seed);
    Rng rng(seed);
    for (int i = 0; i < 4; ++i) {
        const int x = i * r.width / 4 + rng.below(r.width / 6);
        const int gy = static_cast<int>(ridge(static_cast<float>(x), r.width, crest, amplitude, seed)) + 3;
        for (int wrap = -r.width; wrap <= r.width; wrap += r.width)
            tree(img, x + wrap, gy, 16 + rng.below(8), t, 2);
    }
    // Lower down the slope, a line of smaller trees: the bands show it above their land, the scene
    // picture's land covers it.
    const int slope = r.params.getInt("slope");
    for (int i = 0; slope > 0 && i < 7; ++i) {
        const int x = i * r.width / 7 + rng.below(r.width / 10), foot = slope + rng.below(6),
                  size = 10 + rng.below(5);
        for (int wrap = -r.width; wrap <= r.width; wrap += r.width) tree(img, x + wrap, foot, size, t, 1);
    }
    return img;
}

Image landPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    const Theme t = themeOf(r, ctx);
    const uint32_t seed = hash32(r.params.get("theme")) + 21;
    const int top = 4;
    ground(img, top, r.height, r.width, t, seed, 1.4f);
    // A grassy lip along the top edge.
    for (int x = 0; x < r.width; ++x) {
        const int lip = top - static_cast<int>(ridge(static_cast<float>(x), r.width, 2, 2, seed, 4));
        for (int y = std::max(0, lip); y < top + 2; ++y)
            img.set(x, y, (*t.ground)[y == std::max(0, lip) ? 4 : 3]);
    }
    return img;
}

Image foregroundPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    const Theme t = themeOf(r, ctx);
    Rng rng(hash32(r.params.get("theme")) + 31);
    for (int i = 0; i < r.width / 3; ++i) {
        const int x = rng.below(r.width), h = 4 + rng.below(r.height - 4);
        const Rgba c = (*t.ground)[rng.below(2)];
        for (int wrap = -r.width; wrap <= r.width; wrap += r.width)
            draw::line(img, x + wrap, r.height, x + wrap + rng.below(5) - 2.0f, r.height - h, 1.6f, c);
    }
    for (int i = 0; i < 3; ++i) {
        const int x = rng.below(r.width);
        for (int wrap = -r.width; wrap <= r.width; wrap += r.width)
            draw::shadedEllipse(img, x + wrap, r.height - 2.0f, 9, 6, *t.mid, 2);
    }
    return img;
}

// The title picture: the home meadow at dawn, the game's name on a ribbon, the hero with a few
// monsters in the grass, and the prompt to tap.
Image titlePainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    const Theme dawn = themeFor(ctx.artDir, ctx.palette, r.params.get("theme", "stage_10100"));
    const int horizon = r.height * 50 / 100;
    fieldScene(img, dawn, ctx.palette, 77, horizon);
    castle(img, r.width * 74 / 100, horizon + 1, r.height / 9, ctx.palette);
    // The cast, standing on the grass: monsters (their frame 1, mirrored to face the hero) and the hero.
    const auto sprite = [&](const std::string& painter, Params p, int w, int h) {
        RegionSpec spec;
        spec.width = w, spec.height = h, spec.painter = painter, spec.params = std::move(p);
        return painterNamed(painter)(spec, ctx);
    };
    const std::string codes = r.params.get("monsters");
    std::vector<std::string> list;
    for (size_t at = 0; at < codes.size();) {
        const size_t end = std::min(codes.find(',', at), codes.size());
        list.push_back(codes.substr(at, end - at));
        at = end + 1;
    }
    const int groundY = r.height * 80 / 100;
    for (size_t i = 0; i < list.size(); ++i) {
        MasterData::Monster m;
        if (const auto* found = ctx.data.monster(list[i])) m = *found;
        Params p;
        p.set("code", list[i]);
        p.set("frame", "1");
        const auto [w, h] = spriteSize(m);
        const Image pic = sprite("monster", p, w, h).flippedX().scaled(2);
        const int x = static_cast<int>(r.width * (0.1f + 0.165f * i)) - pic.width() / 2;
        const int y = groundY - (i % 2 ? 18 : 0) - pic.height();
        draw::ellipse(img, x + pic.width() / 2.0f, y + pic.height() - 1.0f, pic.width() * 0.35f, 4,
                      ctx.color("ink").withAlpha(90));
        img.draw(pic, x, y);
    }
    Params heroPose;
    heroPose.set("pose", "attack11");
    const Image hero = sprite("hero", heroPose, 40, 32).scaled(3);
    draw::ellipse(img, r.width * 0.78f, groundY + 12 - 2.0f, 26, 5, ctx.color("ink").withAlpha(90));
    img.draw(hero, static_cast<int>(r.width * 0.78f) - 60, groundY + 12 - hero.height());
    // Logo: the game's name on a ribbon.
    TextStyle s;
    s.fill = ctx.color("yellow4"), s.fillBottom = ctx.color("orange3");
    s.outline = ctx.color("ink"), s.outlineWidth = 3, s.shadow = ctx.ramp("red")[1], s.shadowOffset = 3;
    s.bold = true;
    const Image logo = letter(ctx.font, r.params.get("label"), 48, s);
    const int ly = r.height * 13 / 100;
    widgets::plate(img, {r.width / 2 - logo.width() / 2 - 40, ly - 10, logo.width() + 80, logo.height() + 26},
                   ctx.ramp("red"), ctx.ramp("gold"));
    drawCentered(img, logo, {0, ly, r.width, logo.height()});
    TextStyle sub;
    sub.fill = ctx.color("white"), sub.outline = ctx.color("ink"), sub.outlineWidth = 2;
    const Image subtitle = letter(ctx.font, r.params.get("subtitle"), 16, sub);
    drawCentered(img, subtitle, {0, ly + logo.height() + 26, r.width, subtitle.height()});
    for (auto [x, y] : {std::pair{0.12f, 0.1f}, {0.88f, 0.08f}, {0.9f, 0.26f}, {0.08f, 0.27f}})
        widgets::sparkle(img, static_cast<int>(x * r.width), static_cast<int>(y * r.height), 3,
                         ctx.color("white"));
    TextStyle tap;
    tap.fill = ctx.color("white"), tap.outline = ctx.color("ink"), tap.outlineWidth = 2;
    const Image prompt = letter(ctx.font, r.params.get("prompt"), 16, tap);
    drawCentered(img, prompt, {0, r.height * 89 / 100, r.width, prompt.height()});
    return img;
}

// The header bar, with the recessed slots its numbers and gauge sit in (see docs/assets.md).
Image headerPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    widgets::window(img, {0, -14, r.width, r.height + 14}, ctx.ramp("navy"), ctx.ramp("gold"), 12, 4);
    const Rgba ink = ctx.color("ink");
    widgets::slot(img, {98, 60, 296, 28}, ink, ctx.ramp("navy")[0]);   // EXP gauge (exp_gauge at (104, 66))
    widgets::slot(img, {400, 30, 146, 44}, ink, ctx.ramp("navy")[0]);  // gold
    TextStyle label;
    label.fill = ctx.color("gold4"), label.outline = ink;
    img.draw(letter(ctx.font, "Lv", 16, label), 100, 14);
    img.draw(letter(ctx.font, "NEXT", 16, label), 214, 38);
    img.draw(icon("coin", 28, ctx), 406, 38);
    return img;
}

// The footer's store banner.
Image bannerPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    widgets::window(img, {0, 0, r.width, r.height + 14}, ctx.ramp("orange"), ctx.ramp("gold"), 12, 4);
    draw::rampGradient(img, {8, 8, r.width - 16, r.height - 10}, ctx.ramp("orange"), 4, 2);
    TextStyle big;
    big.fill = ctx.color("white"), big.fillBottom = ctx.color("yellow4"), big.outline = ctx.ramp("red")[1],
    big.outlineWidth = 3;
    const Image line1 = letter(ctx.font, r.params.get("label"), 32, big);
    TextStyle small;
    small.fill = ctx.ramp("red")[1];
    const Image line2 = letter(ctx.font, r.params.get("label2"), 16, small);
    drawCentered(img, line1, {0, 14, r.width, 40});
    drawCentered(img, line2, {0, 62, r.width, 24});
    img.draw(icon("star", 40, ctx), 36, 30);
    img.draw(icon("star", 40, ctx), r.width - 76, 30);
    return img;
}

// Round-cornered face button: a frame with a portrait's face inside.
Image profilePainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    widgets::window(img, {0, 0, r.width, r.height}, ctx.ramp("ice"), ctx.ramp("gold"), 10, 3);
    RegionSpec face;
    face.width = r.width - 14, face.height = r.height - 14, face.painter = "portrait";
    face.params.set("speaker", r.params.get("speaker", "101"));
    face.params.set("view", "face");
    img.draw(painterNamed("portrait")(face, ctx), 7, 7);
    return img;
}

}  // namespace

void addScenePainters(PainterRegistry& r) {
    r["field"] = fieldPainter;
    r["eventscene"] = eventScenePainter;
    r["distant"] = distantPainter;
    r["midground"] = midgroundPainter;
    r["land"] = landPainter;
    r["foreground"] = foregroundPainter;
    r["title"] = titlePainter;
    r["header"] = headerPainter;
    r["banner"] = bannerPainter;
    r["profile"] = profilePainter;
}

}  // namespace artgen
