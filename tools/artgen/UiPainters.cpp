/*
 * Paints the interface's regions: addUiPainters files each painter under a string key, and the
 * painters themselves are private to this translation unit. A painter reads its options from the
 * region's parameters, with defaults for absent ones, takes colours, ramps and font from the
 * shared ArtContext, and returns a new image. Frames come from the widgets functions or from draw
 * primitives laid over each other, so the order of the calls decides what stays visible. Lettering
 * is rendered to an image of its own first, because its measured size is needed to place it. No
 * painter keeps state between calls.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ArtContext.h"
#include "Draw.h"
#include "Icons.h"
#include "Lettering.h"
#include "Widgets.h"

namespace artgen {

namespace {

// Turns the text parameters into a style shared by the painters with labels. With a face ramp, the
// shadow takes that ramp's entry 0, so the text seems to sit on the surface beneath it.
TextStyle labelStyle(const ArtContext& ctx, const Params& p, const Ramp* face = nullptr) {
    TextStyle s;
    s.fill = ctx.color(p.get("fill", "white"));
    if (p.has("fill2")) s.fillBottom = ctx.color(p.get("fill2"));
    s.outline = ctx.color(p.get("outline", "ink"));
    s.outlineWidth = p.getInt("ow", 2);
    if (face) s.shadow = (*face)[0];
    // Comes after the face's shadow so that an explicit parameter wins.
    if (p.has("shadow")) s.shadow = ctx.color(p.get("shadow"));
    return s;
}

Image fillPainter(const RegionSpec& r, const ArtContext& ctx) {
    return Image(r.width, r.height, ctx.color(r.params.get("color", "black")));
}

Image windowPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    widgets::window(img, {0, 0, r.width, r.height}, ctx.ramp(r.params.get("ramp", "navy")),
                    ctx.ramp(r.params.get("trim", "gold")), r.params.getInt("radius", 12),
                    r.params.getInt("trimwidth", 4));
    if (r.params.has("slot")) {  // x,y,w,h of a recessed slot for a number
        int x = 0, y = 0, w = 0, h = 0;
        // Fields that sscanf cannot read keep their zeros, so "10,20" gives a slot at 10,20 with
        // no width or height.
        std::sscanf(r.params.get("slot").c_str(), "%d,%d,%d,%d", &x, &y, &w, &h);
        widgets::slot(img, {x, y, w, h}, ctx.color("ink"), ctx.ramp("navy")[0]);
    }
    if (r.params.has("icon")) {
        const int size = r.params.getInt("iconsize", 24);
        img.draw(icon(r.params.get("icon"), size, ctx), r.params.getInt("iconx"), r.params.getInt("icony"));
    }
    if (r.params.has("label")) {
        const int size = r.params.getInt("size", 32);
        const Image text = letter(ctx.font, r.params.get("label"), size, labelStyle(ctx, r.params));
        // The box is exactly as tall as the text, so labely is the text's top edge and centring
        // acts on the width only.
        drawCentered(img, text, {0, r.params.getInt("labely", 10), r.width, text.height()});
    }
    return img;
}

Image slotPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    // The same rim and body colours as the slot inside a window, so the two match when used
    // together.
    widgets::slot(img, {0, 0, r.width, r.height}, ctx.color("ink"), ctx.ramp("navy")[0]);
    return img;
}

Image platePainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    widgets::plate(img, {0, 0, r.width, r.height}, ctx.ramp(r.params.get("ramp", "red")),
                   ctx.ramp(r.params.get("trim", "gold")));
    if (r.params.has("label")) {
        const Image text =
            letter(ctx.font, r.params.get("label"), r.params.getInt("size", 32), labelStyle(ctx, r.params));
        // widgets::plate makes its bar a sixth shorter than the region to let the tails hang
        // lower. Taking off the same sixth centres the label on the bar: a plate 60 high has its
        // bar, and this box, in the top 50 rows.
        drawCentered(img, text, {0, 0, r.width, r.height - r.height / 6});
    }
    return img;
}

// Icon and label are centred together as one group within the face rectangle that widgets::button
// returns. With gray set, the grey ramp replaces the ramp parameter.
Image buttonPainter(const RegionSpec& r, const ArtContext& ctx) {
    const bool gray = r.params.getInt("gray") != 0;
    const Ramp& face = ctx.ramp(gray ? "grey" : r.params.get("ramp", "green"));
    Image img(r.width, r.height);
    const Rect area = widgets::button(img, {0, 0, r.width, r.height}, face, r.params.getInt("radius", 12));
    // A copy, because the region's parameters are const and the gray state has to replace the fill
    // and outline asked for.
    Params p = r.params;
    if (gray) p.set("fill", "grey3"), p.set("outline", "grey0");
    const Image text = letter(ctx.font, p.get("label"), p.getInt("size", 32), labelStyle(ctx, p, &face));
    const int iconSize = r.params.getInt("iconsize", std::min(area.h, 48));
    Image pic;
    if (r.params.has("icon")) pic = icon(r.params.get("icon"), iconSize, ctx);
    // Runs after the icon is chosen, so a gray button shows the lock in its place; lock=0 keeps
    // the button's own icon.
    if (gray && r.params.getInt("lock", 1) != 0) pic = icon("lock", std::min(area.h, 40), ctx);
    // The gap counts only between two things, so a lone icon or a lone label is still centred
    // exactly.
    const int gap = pic.width() > 0 && text.width() > 0 ? 8 : 0;
    const int total = pic.width() + gap + text.width();
    // With a face 200 wide, an icon of 40 and a text of 80, the total is 128: the icon starts 36
    // into the face and the text at 84. A group wider than the face gives a negative offset and
    // spills equally on both sides.
    const int x0 = area.x + (area.w - total) / 2;
    if (pic.width() > 0) img.draw(pic, x0, area.y + (area.h - pic.height()) / 2);
    img.draw(text, x0 + pic.width() + gap, area.y + (area.h - text.height()) / 2);
    return img;
}

Image textPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    Params p = r.params;
    if (!p.has("shadow")) p.set("shadow", "ink");
    // The gold lower colour belongs to the default white only. A region that sets fill keeps its
    // own fill2 or none, while fill2 without fill is overwritten here.
    if (!p.has("fill")) p.set("fill", "white"), p.set("fill2", "gold4");
    TextStyle style = labelStyle(ctx, p);
    // labelStyle falls back to an outline of 2; free-standing text wants 3, so ow is read again
    // with that default.
    style.outlineWidth = p.getInt("ow", 3);
    style.bold = p.getInt("bold", 1) != 0;
    Image text = letter(ctx.font, p.get("label"), p.getInt("size", 32), style);
    // Only the width is squeezed, so a long label keeps the height of its neighbours: 400 pixels
    // of text in a region of 300 become three quarters as wide.
    if (text.width() > r.width) text = text.scaledTo(r.width, text.height());
    drawCentered(img, text, {0, 0, r.width, r.height});
    return img;
}

Image balloonPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    const std::string tail = r.params.get("tail", "bottom");
    // Any unknown value falls through to the bottom tail, the same as an absent one.
    const widgets::Tail t = tail == "left"         ? widgets::Tail::left
                            : tail == "bottomleft" ? widgets::Tail::bottomLeft
                            : tail == "none"       ? widgets::Tail::none
                                                   : widgets::Tail::bottom;
    widgets::balloon(img, {0, 0, r.width, r.height}, ctx.ramp(r.params.get("ramp", "navy")),
                     ctx.ramp(r.params.get("trim", "ice")), t);
    if (r.params.has("colon")) {
        // The countdown balloon carries the colon between its two numbers.
        const Image colon = letter(ctx.font, ":", 32, labelStyle(ctx, r.params));
        // The 12 rows left out are the tail's, as in widgets::balloon. In a region 60 high with a
        // bottom tail the body covers rows 2 to 45, and its middle, 24, is also the middle of this
        // 48-row box.
        drawCentered(img, colon, {0, 0, r.width, r.height - 12});
    }
    return img;
}

// A gauge fill: rounded bar, gloss on top, darker underside.
Image barPainter(const RegionSpec& r, const ArtContext& ctx) {
    const Ramp& ramp = ctx.ramp(r.params.get("ramp", "green"));
    Image img(r.width, r.height);
    // The base colour goes first and the bands are laid over it. At a height of 24 the gloss fills
    // rows 0 to 7 with a bright line on rows 1 and 2, the ticks take rows 8 to 15, and the dark
    // underside rows 22 and 23.
    img.fillRect({0, 0, r.width, r.height}, ramp[2]);
    img.fillRect({0, 0, r.width, r.height / 3}, ramp[3]);
    img.fillRect({0, 1, r.width, 2}, ramp[4]);
    img.fillRect({0, r.height - 2, r.width, 2}, ramp[1]);
    for (int x = 6; x < r.width; x += 12) img.fillRect({x, r.height / 3, 2, r.height / 3}, ramp[3]);
    return img;
}

// One bar of the volume gauges: unlit (n = 0) or lit in a colour that runs green, yellow, orange, red.
Image gaugeBarPainter(const RegionSpec& r, const ArtContext& ctx) {
    const int n = r.params.getInt("n");
    Image img(r.width, r.height);
    const int h = r.height;
    draw::roundRect(img, {0, 0, r.width, h}, 3, ctx.color("ink"));
    // An unlit bar returns early, which also keeps n - 1 from going negative in the colour choice
    // below for n = 0.
    if (n == 0) {
        draw::roundRect(img, {1, 1, r.width - 2, h - 2}, 2, ctx.ramp("navy")[1]);
        img.fillRect({2, 2, r.width - 4, 2}, ctx.ramp("navy")[2]);
        return img;
    }
    static const char* kRamps[] = {"green", "yellow", "orange", "red"};
    // Splits 26 bars into four colours by integer division: 1 to 7 are green, 8 to 13 yellow, 14
    // to 20 orange and 21 upwards red. The cap keeps the index inside the table for n of 27 or
    // more, where the division gives 4.
    const Ramp& ramp = ctx.ramp(kRamps[std::min(3, (n - 1) * 4 / 26)]);
    draw::roundRect(img, {1, 1, r.width - 2, h - 2}, 2, ramp[2]);
    img.fillRect({2, 2, r.width - 4, h / 3}, ramp[3]);
    img.fillRect({3, 2, r.width - 8, 2}, ramp[4]);
    img.fillRect({2, h - 4, r.width - 4, 2}, ramp[1]);
    return img;
}

Image tabPainter(const RegionSpec& r, const ArtContext& ctx) {
    const Ramp& face = ctx.ramp(r.params.get("ramp", "blue"));
    Image img(r.width, r.height);
    // A button whose lower corners are square: draw it taller and keep the top.
    Image tall(r.width, r.height + 14);
    // The extra 14 rows equal the corner radius, so the rounded lower corners lie wholly in the
    // part that is cropped away.
    const Rect area = widgets::button(tall, {0, 0, r.width, r.height + 14}, face, 14);
    img.copy(tall.crop({0, 0, r.width, r.height}), 0, 0);
    // The crop also removes the button's lower outline; this line closes the tab again.
    img.fillRect({0, r.height - 2, r.width, 2}, ctx.color("ink"));
    const Image text = letter(ctx.font, r.params.get("label"), r.params.getInt("size", 32),
                              labelStyle(ctx, r.params, &face));
    // The face's own height belongs to the taller button, so the box is measured from the tab
    // instead. The face starts at row 6, and a tab 50 high gets rows 6 to 45 for its label.
    drawCentered(img, text, {area.x, area.y, area.w, r.height - area.y - 4});
    return img;
}

Image switchPainter(const RegionSpec& r, const ArtContext& ctx) {
    // Only the exact value "on" switches it on; a missing or different state draws it off.
    const bool on = r.params.get("state") == "on";
    const Ramp& track = ctx.ramp(on ? "green" : "grey");
    Image img(r.width, r.height);
    const int radius = r.height / 2;
    draw::roundRect(img, {0, 0, r.width, r.height}, radius, ctx.color("ink"));
    draw::roundRect(img, {2, 2, r.width - 4, r.height - 4}, radius - 2, track[1]);
    draw::roundRect(img, {4, 4, r.width - 8, r.height - 10}, radius - 4, track[2]);
    const int knob = r.height - 8;
    // The knob rests 4 pixels from the end of the track on either side, the same margin it has
    // from the top.
    const int kx = on ? r.width - knob - 4 : 4;
    draw::ellipse(img, kx + knob / 2.0f, 4 + knob / 2.0f, knob / 2.0f + 1, knob / 2.0f + 1, ctx.color("ink"));
    draw::shadedEllipse(img, kx + knob / 2.0f, 4 + knob / 2.0f, knob / 2.0f - 1, knob / 2.0f - 1,
                        ctx.ramp("grey"));
    const Image text = letter(ctx.font, on ? "ON" : "OFF", 32, labelStyle(ctx, r.params, &track));
    // The label gets the part of the track the knob leaves free. At 100 by 40 the knob is 32 wide;
    // when on it starts at 64 and the label box spans 4 to 59, and when off the box spans 40 to
    // 95.
    const Rect free =
        on ? Rect{4, 0, r.width - knob - 12, r.height} : Rect{knob + 8, 0, r.width - knob - 12, r.height};
    drawCentered(img, text, free);
    return img;
}

Image dotPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    // Taken from the width alone and used for both axes, so the dot is centred only in a square
    // region.
    const float c = r.width / 2.0f;
    // A solid dark rim keeps the dot seen on the brightest sky as on the darkest ground.
    draw::ellipse(img, c, c, c, c, ctx.color("ink"));
    draw::ellipse(img, c, c, c - 2, c - 2, ctx.color(r.params.get("color", "white")));
    return img;
}

// Face frame: a window whose body is a light backdrop for a portrait.
Image faceFramePainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    // A trim of 3 is the narrowest that widgets::window still gives rivets, and then only if both
    // sides measure at least 60.
    widgets::window(img, {0, 0, r.width, r.height}, ctx.ramp(r.params.get("ramp", "ice")),
                    ctx.ramp(r.params.get("trim", "gold")), 8, 3);
    return img;
}

// Renders one digit for both the single cells and the strip, so a style looks the same in either.
// An unknown or empty style takes the last branch.
Image digitImage(const ArtContext& ctx, int digit, const std::string& style, int cellH) {
    TextStyle s;
    s.bold = style != "countdown";
    int size = 32;
    if (style == "critical") {
        s.fill = ctx.color("yellow4"), s.fillBottom = ctx.color("orange3");
        s.outline = ctx.color("red1"), s.outlineWidth = 2, s.shadow = ctx.color("ink");
    } else if (style == "countdown") {
        s.fill = ctx.color("white"), s.fillBottom = ctx.color("ice3");
        s.outline = ctx.color("ink"), s.outlineWidth = 1;
    } else if (style == "meat") {
        s.fill = ctx.color("white"), s.fillBottom = ctx.color("yellow3");
        s.outline = ctx.color("ink"), s.outlineWidth = 2;
    } else {
        s.fill = ctx.color("white"), s.fillBottom = ctx.color("grey4");
        s.outline = ctx.color("ink"), s.outlineWidth = 2, s.shadow = ctx.color("ink");
    }
    Image d = letter(ctx.font, std::to_string(digit), size, s);
    // Scales both sides by the same factor, so the digit keeps its shape: 30 by 40 in a cell 20
    // high becomes 15 by 20. Only the height is limited, and smaller digits are not enlarged.
    if (d.height() > cellH) d = d.scaledTo(d.width() * cellH / d.height(), cellH);
    return d;
}

Image digitPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    drawCentered(img, digitImage(ctx, r.params.getInt("digit"), r.params.get("style"), r.height),
                 {0, 0, r.width, r.height});
    return img;
}

Image digitStripPainter(const RegionSpec& r, const ArtContext& ctx) {
    // Integer division gives ten equal cells, and a remainder stays empty at the right edge: a
    // width of 325 makes cells of 32 and leaves 5 columns.
    const int cell = r.width / 10;
    Image img(r.width, r.height);
    for (int d = 0; d < 10; ++d)
        drawCentered(img, digitImage(ctx, d, r.params.get("style"), r.height), {cell * d, 0, cell, r.height});
    return img;
}

Image starPainter(const RegionSpec& r, const ArtContext& ctx) {
    // The icon's size comes from the region's width; the height plays no part.
    return icon(r.params.getInt("on") ? "star" : "star_off", r.width, ctx);
}

// Book cells: "b" is the cell's back in the rarity's colour, "c" the frame laid over the icon.
Image rareFramePainter(const RegionSpec& r, const ArtContext& ctx) {
    static const char* kBack[] = {"navy", "teal", "purple", "gold"};
    static const char* kTrim[] = {"brown", "ice", "pink", "gold"};
    // Clamped before it becomes a zero-based index, so values outside 1 to 4 use the nearest
    // rarity and cannot leave the tables. A missing value counts as 1.
    const int rarity = std::clamp(r.params.getInt("rarity", 1), 1, 4) - 1;
    Image img(r.width, r.height);
    const Rect all{0, 0, r.width, r.height};
    // Any kind other than "b" draws the frame.
    if (r.params.get("kind") == "b") {
        const Ramp& back = ctx.ramp(kBack[rarity]);
        draw::roundRect(img, all, 10, ctx.color("ink"));
        Image fill(r.width, r.height);
        // The highest rarity runs between ramp entries 3 and 1, the others between 2 and 0, so it
        // uses the next step up at both ends.
        draw::rampGradient(fill, all, back, rarity == 3 ? 3 : 2, rarity == 3 ? 1 : 0);
        Image mask(r.width, r.height);
        draw::roundRect(mask, {2, 2, r.width - 4, r.height - 4}, 8, ctx.color("ink"));
        // The gradient fills a plain rectangle. Copying it through the mask gives it rounded
        // corners and leaves the 2-pixel ink rim untouched.
        for (int y = 0; y < r.height; ++y)
            for (int x = 0; x < r.width; ++x)
                if (!mask.at(x, y).transparent()) img.set(x, y, fill.at(x, y));
        // Faint diagonal rays behind the icon.
        for (int k = -r.height; k < r.width; k += 14)
            for (int t = 0; t < r.height; ++t)
                if (!mask.at(k + t, t).transparent() && draw::ditherOn(k + t, t, 0.5f))
                    img.set(k + t, t, back[3]);
        return img;
    }
    const Ramp& trim = ctx.ramp(kTrim[rarity]);
    Image ring(r.width, r.height);
    draw::roundRectBorder(ring, all, 10, 6, trim[2]);
    // The ring image serves as a stencil here: its shape is kept, but the upper half is recoloured
    // with entry 3 so that light seems to fall from above.
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            if (!ring.at(x, y).transparent()) img.set(x, y, y < r.height / 2 ? trim[3] : trim[2]);
    // These three lines must follow the ring, since they are drawn on it: ink at its outer edge,
    // ink where its 6 pixels end, and a highlight one pixel inside the first.
    draw::roundRectBorder(img, all, 10, 1, ctx.color("ink"));
    draw::roundRectBorder(img, {6, 6, r.width - 12, r.height - 12}, 5, 1, ctx.color("ink"));
    draw::roundRectBorder(img, {1, 1, r.width - 2, r.height - 2}, 9, 1, trim[4]);
    // One gem per rarity step along the bottom edge.
    for (int g = 0; g <= rarity; ++g) {
        // Spreads the gems evenly about the middle, 14 apart. A single gem sits at the centre;
        // four lie at -21, -7, 7 and 21 from it.
        const float cx = r.width / 2.0f + (g - rarity / 2.0f) * 14.0f, cy = r.height - 4.0f;
        draw::ellipse(img, cx, cy, 5, 5, ctx.color("ink"));
        draw::shadedEllipse(img, cx, cy, 4, 4, ctx.ramp(rarity == 3 ? "red" : "blue"));
    }
    return img;
}

// The fever button: a round button with the meat, its word, and room at the bottom for the stock
// ("x" and two digits, drawn by the game). States: normal (items in stock), bonus (a video offers
// items), gray (nothing to use).
Image feverPainter(const RegionSpec& r, const ArtContext& ctx) {
    const std::string state = r.params.get("state", "normal");
    const Ramp& face = ctx.ramp(state == "normal" ? "orange" : state == "bonus" ? "green" : "grey");
    Image img(r.width, r.height);
    const float c = r.width / 2.0f;
    draw::ellipse(img, c, c, c, c, ctx.color("ink"));
    // This dark disc and the face drawn next both begin 4 pixels below the top, but the face ends
    // 8 pixels higher at the bottom, which leaves a lip that makes the button look raised.
    draw::ellipse(img, c, c + 1, c - 2, c - 3, face[0]);
    Image disc(r.width, r.height);
    draw::shadedEllipse(disc, c, c - 3, c - 4, c - 7, face, 3);
    img.draw(disc, 0, 0);
    draw::ellipse(img, c - c * 0.35f, c - c * 0.55f, c * 0.22f, c * 0.1f, face[4]);
    // Stock strip along the bottom.
    draw::roundRect(img, {28, 106, r.width - 56, 32}, 10, face[0]);
    Image pic = icon(state == "bonus" ? "play" : "meat", 64, ctx);
    if (state == "gray")
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x)
                if (!pic.at(x, y).transparent()) {
                    const Rgba p = pic.at(x, y);
                    // The weights add up to 10, so the result stays within 0 to 255, and dividing
                    // by 52 gives a ramp step from 0 to 4. A pixel of 200, 100, 50 has the value
                    // 125 and takes step 2.
                    const int lum = (p.r * 3 + p.g * 6 + p.b) / 10;
                    pic.set(x, y, ctx.ramp("grey")[std::min(4, lum / 52)]);
                }
    // A picture 64 high ends at row 77, just above the word at 80, which in turn has to stay clear
    // of the stock strip at 106.
    img.draw(pic, (r.width - pic.width()) / 2, 14);
    TextStyle s;
    s.fill = state == "gray" ? ctx.color("grey3") : ctx.color("white");
    s.outline = face[0];
    s.outlineWidth = 2;
    const Image word = letter(ctx.font, state == "bonus" ? "動画でGET" : "フィーバー", 16, s);
    drawCentered(img, word, {0, 80, r.width, word.height()});
    if (state == "bonus") {
        widgets::sparkle(img, 30, 40, 4, ctx.color("white"));
        widgets::sparkle(img, 120, 30, 3, ctx.color("white"));
    }
    return img;
}

// The waiting mark: a turning compass ring with one bright needle, so its turn is easy to see.
Image waitingPainter(const RegionSpec& r, const ArtContext& ctx) {
    Image img(r.width, r.height);
    const float c = r.width / 2.0f, R = c - 2;
    const Ramp& gold = ctx.ramp("gold");
    // Each smaller ellipse covers the middle of the one before, so what remains visible is an ink
    // rim, a gold band 4 pixels wide, a thin ink line and the dial.
    draw::ellipse(img, c, c, R + 1, R + 1, ctx.color("ink"));
    draw::ellipse(img, c, c, R - 1, R - 1, gold[2]);
    draw::ellipse(img, c, c, R - 5, R - 5, ctx.color("ink"));
    draw::ellipse(img, c, c, R - 6, R - 6, ctx.ramp("navy")[1].withAlpha(200));
    for (int i = 0; i < 12; ++i) {
        const float a = i * 3.14159265f / 6;
        // Twelve marks stand 30 degrees apart, all ending at the same outer radius. Each third one
        // is longer, 9 pixels against 4, and twice as thick.
        const float r0 = R - (i % 3 == 0 ? 16 : 11), r1 = R - 7;
        draw::line(img, c + std::cos(a) * r0, c + std::sin(a) * r0, c + std::cos(a) * r1,
                   c + std::sin(a) * r1, i % 3 == 0 ? 3.0f : 1.5f, gold[4]);
    }
    // The red needle reaches 8 pixels short of R and the pale one below it 12, so the two
    // directions differ in length as well as colour.
    draw::polygon(img, {{c, c - R + 8}, {c + 7, c}, {c, c + 5}, {c - 7, c}}, ctx.ramp("red")[3]);
    draw::polygon(img, {{c, c + R - 12}, {c + 5, c}, {c - 5, c}}, ctx.ramp("ice")[3]);
    // The hub comes last because it has to cover the place where the needles meet.
    draw::ellipse(img, c, c, 5, 5, ctx.color("ink"));
    draw::shadedEllipse(img, c, c, 4, 4, gold);
    return img;
}

}  // namespace

// Assignment replaces a painter already held under the same key, so if another function registers
// one of these keys, the later call wins.
void addUiPainters(PainterRegistry& r) {
    r["fever"] = feverPainter;
    r["waiting"] = waitingPainter;
    r["fill"] = fillPainter;
    r["window"] = windowPainter;
    r["plate"] = platePainter;
    r["slot"] = slotPainter;
    r["button"] = buttonPainter;
    r["text"] = textPainter;
    r["balloon"] = balloonPainter;
    r["bar"] = barPainter;
    r["gaugebar"] = gaugeBarPainter;
    r["tab"] = tabPainter;
    r["switch"] = switchPainter;
    r["dot"] = dotPainter;
    r["faceframe"] = faceFramePainter;
    r["digit"] = digitPainter;
    r["digitstrip"] = digitStripPainter;
    r["star"] = starPainter;
    r["rareframe"] = rareFramePainter;
}

}  // namespace artgen
