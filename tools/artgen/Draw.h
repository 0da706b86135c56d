#pragma once
#include <vector>

#include "Image.h"
#include "Palette.h"

// Pixel-art drawing primitives. Shapes are sampled at pixel centres; shaded shapes take a ramp
// and light their upper left, the way every picture of the game is lit.
namespace artgen::draw {

struct Point {
    float x = 0, y = 0;
};

void ellipse(Image& img, float cx, float cy, float rx, float ry, Rgba c);
// Ball shading: highlight upper left, core, shade and a dark rim at the lower right.
void shadedEllipse(Image& img, float cx, float cy, float rx, float ry, const Ramp& ramp, int brightest = 4);
void polygon(Image& img, const std::vector<Point>& pts, Rgba c);
// Polygon lit from above: lighter towards its top, darker towards its bottom.
void shadedPolygon(Image& img, const std::vector<Point>& pts, const Ramp& ramp);
void line(Image& img, float x0, float y0, float x1, float y1, float thickness, Rgba c);
void roundRect(Image& img, Rect r, int radius, Rgba c);
// Ring of a rounded rectangle `width` pixels thick.
void roundRectBorder(Image& img, Rect r, int radius, int width, Rgba c);
// Vertical blend from `top` to `bottom` over r, dithered with a 4x4 ordered pattern between the two.
void ditherGradient(Image& img, Rect r, Rgba top, Rgba bottom);
// Two flat colours joined by a dithered seam across the middle third (reads well when enlarged).
void seamGradient(Image& img, Rect r, Rgba top, Rgba bottom);
// Bands of a ramp from shade `from` at the top to shade `to` at the bottom, dithered at each seam.
void rampGradient(Image& img, Rect r, const Ramp& ramp, int from, int to);
// Adds a one-pixel line around every opaque pixel (on transparent neighbours).
void outline(Image& img, Rgba c, bool diagonals = false);
// Darkens the lower/right edge pixels and lightens the upper/left ones of opaque shapes.
void edgeLight(Image& img, const Ramp& ramp);
bool ditherOn(int x, int y, float amount);  // ordered 4x4 threshold

}  // namespace artgen::draw
