// Field props: the cage (a living cage with a face, in three growing forms), the fever meat, gold
// bags, the treasure box, the ground shadow, and the icons that double as sprites.
#include <cmath>

#include "ArtContext.h"
#include "Icons.h"
#include "Sculpt.h"

namespace artgen {

namespace {

// Cage forms: 1 wooden crate with bars, 2 iron cage, 3 golden cage with a crown. 40 x 40 units,
// standing on its bottom centre (20, 40).
Image cagePainter(const RegionSpec& r, const ArtContext& ctx) {
    const std::string code = r.params.get("code", "cage01");
    const int form = code.empty() ? 1 : std::max(1, code.back() - '0');
    Sculpt s(r.width, r.height, r.width / 40.0f);
    const Ramp& frame = ctx.ramp(form == 1 ? "brown" : form == 2 ? "grey" : "gold");
    const Ramp& bars = ctx.ramp(form == 1 ? "sand" : form == 2 ? "ice" : "yellow");
    const Rgba ink = ctx.color("ink");
    // Roof: a dome, with a ring on top to carry it by.
    s.oval(20, 6, 3.2f, 3.2f, ink);
    s.stroke(20, 3.5f, 20, 8, 1, frame[1]);
    s.ball(20, 15, 16, 8, frame);
    s.img.fillRect({static_cast<int>(s.X(4)), static_cast<int>(s.Y(15)), static_cast<int>(32 * s.k),
                    static_cast<int>(8 * s.k)},
                   ctx.color("black").withAlpha(0));
    // Body: dark inside, bars in front.
    s.shaded({{5, 15}, {35, 15}, {35, 36}, {5, 36}}, ctx.ramp("navy"));
    for (int i = 0; i < 6; ++i) {
        const float x = 7.5f + i * 5.0f;
        s.stroke(x, 15, x, 36, 1.6f, bars[2]);
        s.stroke(x - 0.4f, 15, x - 0.4f, 36, 0.5f, bars[4]);
    }
    // Face peeking out between the bars.
    s.oval(15, 25, 2.2f, 2.8f, ctx.color("white"));
    s.oval(25, 25, 2.2f, 2.8f, ctx.color("white"));
    s.oval(15.4f, 25.6f, 1.2f, 1.7f, ink);
    s.oval(25.4f, 25.6f, 1.2f, 1.7f, ink);
    s.stroke(18, 30, 22, 30, 1, ctx.ramp("red")[2]);
    // Rims and feet.
    s.shaded({{3, 13}, {37, 13}, {37, 17}, {3, 17}}, frame);
    s.shaded({{3, 34}, {37, 34}, {37, 38}, {3, 38}}, frame);
    s.ball(7, 38.5f, 3, 1.6f, frame);
    s.ball(33, 38.5f, 3, 1.6f, frame);
    if (form >= 3) {
        s.shaded({{13, 8}, {15, 2}, {18, 6}, {20, 0.5f}, {22, 6}, {25, 2}, {27, 8}}, ctx.ramp("gold"));
        s.ball(20, 6, 1.4f, 1.4f, ctx.ramp("red"));
    }
    if (form >= 2)
        for (auto [x, y] : {std::pair{5.0f, 15.0f}, {35.0f, 15.0f}, {5.0f, 36.0f}, {35.0f, 36.0f}})
            s.ball(x, y, 2.2f, 2.2f, ctx.ramp(form == 2 ? "blue" : "red"));
    draw::outline(s.img, ink);
    return s.img;
}

// The fever meat: a huge roast on a bone (100 x 80 units, standing at (49, 72)).
Image bigMeatPainter(const RegionSpec& r, const ArtContext& ctx) {
    Sculpt s(r.width, r.height, r.width / 100.0f);
    const Ramp &meat = ctx.ramp("red"), &crust = ctx.ramp("brown"), &bone = ctx.ramp("grey");
    // Bone ends.
    for (auto [x, y] : {std::pair{14.0f, 22.0f}, {8.0f, 30.0f}, {86.0f, 58.0f}, {92.0f, 50.0f}})
        s.ball(x, y, 7, 7, bone);
    s.stroke(12, 27, 88, 54, 9, bone[3]);
    // The roast: a browned body with a glossy side and the cut face showing the pink meat.
    s.ball(50, 44, 36, 28, crust);
    s.ball(46, 40, 30, 22, meat);
    s.ball(40, 34, 14, 8, meat, 4);
    s.oval(34, 30, 6, 3, ctx.color("white").withAlpha(200));
    for (int i = 0; i < 5; ++i)
        s.stroke(30.0f + i * 9, 56 - i * 2.0f, 36.0f + i * 9, 62 - i * 2.0f, 2.5f, crust[1]);
    // Steam.
    for (int i = 0; i < 3; ++i) {
        const float x = 38.0f + i * 12;
        s.stroke(x, 14, x + 3, 8, 2, ctx.color("white").withAlpha(150));
        s.stroke(x + 3, 8, x, 2, 2, ctx.color("white").withAlpha(110));
    }
    // Shadow under it, where it lands.
    s.oval(50, 73, 30, 4, ctx.color("ink").withAlpha(110));
    draw::outline(s.img, ctx.color("ink"));
    return s.img;
}

// A gold bag sprite (24 x 24 units, standing at (12, 24)).
Image goldBagPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    const Image bag = icon("goldbag", std::min(r.width, r.height), ctx);
    img.draw(bag, (r.width - bag.width()) / 2, r.height - bag.height());
    return img;
}

// Treasure box, closed (24 x 24, standing at (12, 24)) or open (24 x 32, standing at (12, 32)).
Image treasurePainter(const RegionSpec& r, const ArtContext& ctx) {
    const bool open = r.params.getInt("open") != 0;
    Sculpt s(r.width, r.height, r.width / 24.0f);
    const Ramp &wood = ctx.ramp("red"), &band = ctx.ramp("gold");
    const float base = open ? 8.0f : 0.0f;
    s.shaded({{2, base + 11}, {22, base + 11}, {22, base + 23}, {2, base + 23}}, wood);
    if (open) {
        s.shaded({{3, 2}, {21, 2}, {22, 10}, {2, 10}}, wood);
        s.shaded({{3, 9}, {21, 9}, {22, 13}, {2, 13}}, ctx.ramp("navy"));
        for (int i = 0; i < 3; ++i) s.ball(7.0f + i * 5, 17, 2.6f, 2.2f, band);
        draw::line(s.img, s.X(12), s.Y(6), s.X(12), s.Y(0), s.k, ctx.color("yellow4"));
    } else {
        s.ball(12, 11, 10, 6, wood);
        s.shaded({{2, 10}, {22, 10}, {22, 13}, {2, 13}}, band);
    }
    s.shaded({{10, base + 11}, {14, base + 11}, {14, base + 17}, {10, base + 17}}, band);
    s.shaded({{2, base + 20}, {22, base + 20}, {22, base + 23}, {2, base + 23}}, band);
    draw::outline(s.img, ctx.color("ink"));
    return s.img;
}

// The soft ground shadow under the hero and the monsters.
Image shadowPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    const float cx = r.width / 2.0f, cy = r.height / 2.0f;
    draw::ellipse(img, cx, cy, cx, cy, ctx.color("ink").withAlpha(90));
    draw::ellipse(img, cx, cy, cx * 0.7f, cy * 0.6f, ctx.color("ink").withAlpha(150));
    return img;
}

// An icon used as a picture of its own ("meat", "gold", "goldbag2", ...).
Image iconPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    const Image pic = icon(r.params.get("name"), std::min(r.width, r.height), ctx);
    img.draw(pic, (r.width - pic.width()) / 2, (r.height - pic.height()) / 2);
    return img;
}

// A hand-drawn pixel map, enlarged by the largest whole factor that fits and centred.
Image pixmapPainter(const RegionSpec& r, const ArtContext& ctx) {
    const Image& src = ctx.pixmaps.get(r.params.get("map"));
    const int factor = std::max(1, std::min(r.width / src.width(), r.height / src.height()));
    const Image big = src.scaled(factor);
    Image img(r.width, r.height);
    img.draw(big, (r.width - big.width()) / 2, (r.height - big.height()) / 2);
    return img;
}

}  // namespace

void addPropPainters(PainterRegistry& r) {
    r["cage"] = cagePainter;
    r["bigmeat"] = bigMeatPainter;
    r["goldbag"] = goldBagPainter;
    r["treasure"] = treasurePainter;
    r["shadow"] = shadowPainter;
    r["icon"] = iconPainter;
    r["pixmap"] = pixmapPainter;
}

}  // namespace artgen
