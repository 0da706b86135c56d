/*
 * Draws the shared shapes straight into the caller's image, at a rectangle given in that image's
 * coordinates. Several of them paint a gradient into a scratch image and copy it through a rounded
 * mask, since the gradient itself fills a plain rectangle. They work from the outline inwards,
 * each layer covering the middle of the last. plate builds its bar with window, so a change to
 * window shows there too.
 */
#include "Widgets.h"

#include <algorithm>

#include "Draw.h"

namespace artgen::widgets {

namespace {
// The outlines here use this constant and not a palette entry, because the widgets are handed
// ramps but no palette.
constexpr Rgba kInk{26, 20, 35, 255};

// Takes d off all four sides, so both dimensions shrink by twice d. Nothing stops them from going
// negative when the rectangle is too small.
Rect inset(Rect r, int d) {
    return {r.x + d, r.y + d, r.w - 2 * d, r.h - 2 * d};
}
}  // namespace

void window(Image& img, Rect r, const Ramp& body, const Ramp& trim, int radius, int trimWidth) {
    draw::roundRect(img, r, radius, kInk);
    Image ring(r.w, r.h);
    draw::rampGradient(ring, {0, 0, r.w, r.h}, trim, 4, 1);
    Image mask(r.w, r.h);
    draw::roundRect(mask, inset({0, 0, r.w, r.h}, 2), std::max(0, radius - 2), kInk);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            if (!mask.at(x, y).transparent()) img.set(r.x + x, r.y + y, ring.at(x, y));
    // A lighter line on the upper inside edge of the trim makes it read as a bevel.
    draw::roundRectBorder(img, inset(r, 2), std::max(0, radius - 2), 1, trim[4]);
    // Each inset takes the same amount off the radius, which keeps the corners parallel. With
    // radius 12 and trim 4, the trim's outer radius is 10, the inner ink's 6 and the body's 5; max
    // stops small radii at zero.
    const Rect inner = inset(r, 2 + trimWidth);
    draw::roundRect(img, inner, std::max(0, radius - 2 - trimWidth), kInk);
    const Rect bodyRect = inset(inner, 1);
    Image fill(bodyRect.w, bodyRect.h);
    draw::ditherGradient(fill, {0, 0, bodyRect.w, bodyRect.h}, body[2], body[1]);
    // The edge lines go into the fill before masking, so their ends follow the rounded corners.
    fill.fillRect({0, 0, bodyRect.w, 2}, body[3]);
    fill.fillRect({0, bodyRect.h - 2, bodyRect.w, 2}, body[0]);
    Image bodyMask(bodyRect.w, bodyRect.h);
    draw::roundRect(bodyMask, {0, 0, bodyRect.w, bodyRect.h}, std::max(0, radius - 3 - trimWidth), kInk);
    for (int y = 0; y < bodyRect.h; ++y)
        for (int x = 0; x < bodyRect.w; ++x)
            if (!bodyMask.at(x, y).transparent()) img.set(bodyRect.x + x, bodyRect.y + y, fill.at(x, y));
    // Rivets in the trim's corners.
    const int off = 2 + trimWidth / 2;
    for (auto [cx, cy] : {std::pair{r.x + off + radius / 2, r.y + off + radius / 2},
                          std::pair{r.x + r.w - off - radius / 2, r.y + off + radius / 2},
                          std::pair{r.x + off + radius / 2, r.y + r.h - off - radius / 2},
                          std::pair{r.x + r.w - off - radius / 2, r.y + r.h - off - radius / 2}}) {
        // The test does not depend on the corner, so a frame gets four rivets or none. Thin trims
        // and frames under 60 pixels on a side have no room for them.
        if (trimWidth < 3 || r.w < 60 || r.h < 60) break;
        draw::ellipse(img, cx, cy, 2.5f, 2.5f, kInk);
        draw::ellipse(img, cx - 0.5f, cy - 0.5f, 1.6f, 1.6f, trim[4]);
    }
}

Rect button(Image& img, Rect r, const Ramp& face, int radius) {
    draw::roundRect(img, r, radius, kInk);
    const Rect lip = inset(r, 2);
    draw::roundRect(img, lip, std::max(0, radius - 2), face[0]);
    // The lip grows with the button but never drops below 4 pixels: a height of 96 gives 8, and 40
    // gives 4.
    const int lipHeight = std::max(4, r.h / 12);
    const Rect faceRect{lip.x, lip.y, lip.w, lip.h - lipHeight};
    Image fill(faceRect.w, faceRect.h);
    draw::rampGradient(fill, {0, 0, faceRect.w, faceRect.h}, face, 3, 2);
    Image mask(faceRect.w, faceRect.h);
    draw::roundRect(mask, {0, 0, faceRect.w, faceRect.h}, std::max(0, radius - 2), kInk);
    for (int y = 0; y < faceRect.h; ++y)
        for (int x = 0; x < faceRect.w; ++x)
            if (!mask.at(x, y).transparent()) img.set(faceRect.x + x, faceRect.y + y, fill.at(x, y));
    draw::roundRectBorder(img, faceRect, std::max(0, radius - 2), 1, face[4]);
    // Starts and ends a full radius in from the sides, which keeps the gloss off the rounded
    // corners.
    img.fillRect({faceRect.x + radius, faceRect.y + 3, faceRect.w - 2 * radius, 2}, face[4]);
    // The lower rim of the face is darker, so the face sits above its lip.
    img.fillRect({faceRect.x + radius / 2, faceRect.y + faceRect.h - 1, faceRect.w - radius, 1}, face[1]);
    // Leaves 4 pixels at the sides and top and 2 at the bottom. A button of 200 by 60 at the
    // origin has a face 51 high and returns 6, 6, 188, 45.
    return {faceRect.x + 4, faceRect.y + 4, faceRect.w - 8, faceRect.h - 6};
}

void plate(Image& img, Rect r, const Ramp& body, const Ramp& trim) {
    const int tail = std::min(r.h / 2, 28);
    const int drop = r.h / 6;
    // Tails, behind the bar, a little lower and darker.
    for (int side = 0; side < 2; ++side) {
        // A tail is 1.6 times as wide as the part that sticks out; the rest is hidden behind the
        // bar. At a height of 60 the tail value is 28, so 44.8 pixels are drawn and 16.8 of them
        // lie under the bar.
        const float x0 = side == 0 ? r.x : r.x + r.w - tail * 1.6f;
        const float x1 = side == 0 ? r.x + tail * 1.6f : r.x + r.w;
        const float notch = side == 0 ? x0 + tail * 0.55f : x1 - tail * 0.55f;
        const float top = r.y + drop + 2, bottom = r.y + r.h - 1;
        std::vector<draw::Point> pts =
            side == 0 ? std::vector<draw::Point>{{x0, top},
                                                 {x1, top},
                                                 {x1, bottom},
                                                 {x0, bottom},
                                                 {notch, (top + bottom) / 2}}
                      : std::vector<draw::Point>{
                            {x0, top}, {x1, top}, {notch, (top + bottom) / 2}, {x1, bottom}, {x0, bottom}};
        // A canvas of its own makes the outline follow this tail alone and not whatever img
        // already holds. It is as large as img so that the coordinates stay the same.
        Image t(img.width(), img.height());
        draw::polygon(t, pts, body[1]);
        draw::outline(t, kInk);
        img.draw(t, 0, 0);
    }
    // Drawn after the tails to cover their inner ends, and shorter by drop so that they hang below
    // it.
    const Rect bar{r.x + tail, r.y, r.w - 2 * tail, r.h - drop};
    window(img, bar, body, trim, 6, 3);
}

void slot(Image& img, Rect r, Rgba rim, Rgba body) {
    draw::roundRect(img, r, 6, rim);
    // The body starts 2 rows down but leaves only 1 pixel at the other sides; the thicker upper
    // rim reads as a shadow and makes the slot look sunken.
    draw::roundRect(img, {r.x + 1, r.y + 2, r.w - 2, r.h - 3}, 5, body);
}

void balloon(Image& img, Rect r, const Ramp& body, const Ramp& trim, Tail tail) {
    constexpr int kTail = 12;
    // The 2 pixels kept free on each side hold the trim and ink lines added around the shape
    // later.
    Rect b = inset(r, 2);
    if (tail == Tail::bottom || tail == Tail::bottomLeft) b.h -= kTail;
    if (tail == Tail::left) b.x += kTail, b.w -= kTail;
    Image shape(img.width(), img.height());
    // Body and tail are joined in one shape before any outlining, so no line runs between them.
    // The tail overlaps the body by 2 pixels to avoid a seam.
    draw::roundRect(shape, b, 12, body[1]);
    if (tail == Tail::bottom) {
        const float cx = b.x + b.w / 2.0f;
        draw::polygon(
            shape, {{cx - 10, b.y + b.h - 2.0f}, {cx + 10, b.y + b.h - 2.0f}, {cx, b.y + b.h + kTail - 1.0f}},
            body[1]);
    } else if (tail == Tail::bottomLeft) {
        const float cx = b.x + 28.0f;
        draw::polygon(
            shape,
            {{cx - 8, b.y + b.h - 2.0f}, {cx + 10, b.y + b.h - 2.0f}, {cx - 12, b.y + b.h + kTail - 1.0f}},
            body[1]);
    } else if (tail == Tail::left) {
        const float cy = b.y + 26.0f;
        draw::polygon(shape, {{b.x + 2.0f, cy - 8}, {b.x + 2.0f, cy + 8}, {b.x - kTail + 1.0f, cy - 4}},
                      body[1]);
    }
    // Trim: a ring of light colour inside an ink outline.
    Image ring = shape;
    draw::outline(ring, trim[3], true);
    draw::outline(ring, kInk, true);
    Image fill(img.width(), img.height());
    // Spans the whole height of r, tail included, so the shading runs on into a bottom tail.
    draw::rampGradient(fill, {0, r.y, img.width(), r.h}, body, 2, 1);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // The shape is only a stencil; its flat colour is replaced by the gradient, and the
            // ring shows only outside it.
            if (!shape.at(x, y).transparent())
                img.set(x, y, fill.at(x, y));
            else if (!ring.at(x, y).transparent())
                img.set(x, y, ring.at(x, y));
        }
}

void sparkle(Image& img, int cx, int cy, int r, Rgba c) {
    for (int d = -r; d <= r; ++d) {
        img.blend(cx + d, cy, c);
        img.blend(cx, cy + d, c);
    }
    // From radius 3 on, the four diagonal neighbours fill the centre to a 3 by 3 block; smaller
    // sparkles stay a plain cross.
    if (r >= 3) {
        img.blend(cx - 1, cy - 1, c), img.blend(cx + 1, cy - 1, c);
        img.blend(cx - 1, cy + 1, c), img.blend(cx + 1, cy + 1, c);
    }
}

}  // namespace artgen::widgets
