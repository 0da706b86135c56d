#pragma once
#include "Image.h"
#include "Palette.h"

// The interface's shared shapes: every window, plate, button and balloon of the game is one of these,
// so that all screens share one look (dark bodies, bevelled trims, an ink outline).
namespace artgen::widgets {

// Bevelled frame with a dark body: ink outline, trim ring lit from above, inner ink line, body gradient.
void window(Image& img, Rect r, const Ramp& body, const Ramp& trim, int radius = 12, int trimWidth = 4);
// Raised button: ink outline, dark lip at the bottom, lit face, a gloss line along the top.
// Answers the face rectangle (where a label goes).
Rect button(Image& img, Rect r, const Ramp& face, int radius = 12);
// Ribbon plate: a bar with folded tails at both ends.
void plate(Image& img, Rect r, const Ramp& body, const Ramp& trim);
enum class Tail { none, bottom, left, bottomLeft };
// Speech balloon whose body fills r minus the room its tail needs (tail 12 px).
void balloon(Image& img, Rect r, const Ramp& body, const Ramp& trim, Tail tail);
// Recessed slot that a number sits in: an ink rim around a dark body, so light digits read on any ground.
void slot(Image& img, Rect r, Rgba rim, Rgba body);
// Four-point sparkle of radius r.
void sparkle(Image& img, int cx, int cy, int r, Rgba c);

}  // namespace artgen::widgets
