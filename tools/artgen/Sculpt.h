#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "Draw.h"

namespace artgen {

// Drawing surface for characters: coordinates in the sprite's own pixels, multiplied by k, so one
// recipe paints both the field sprite (k = 1) and the larger book figure (k = 2 or 4).
struct Sculpt {
    Image img;
    float k;
    float ox = 0, oy = 0;  // offset added to every coordinate (sprite pixels), for bobbing frames

    Sculpt(int w, int h, float scale) : img(w, h), k(scale) {}
    float X(float x) const { return (x + ox) * k; }
    float Y(float y) const { return (y + oy) * k; }
    std::vector<draw::Point> pts(std::initializer_list<std::pair<float, float>> list) const {
        std::vector<draw::Point> out;
        for (auto [x, y] : list) out.push_back({X(x), Y(y)});
        return out;
    }
    void ball(float x, float y, float rx, float ry, const Ramp& r, int brightest = 4) {
        draw::shadedEllipse(img, X(x), Y(y), rx * k, ry * k, r, brightest);
    }
    void oval(float x, float y, float rx, float ry, Rgba c) {
        draw::ellipse(img, X(x), Y(y), rx * k, ry * k, c);
    }
    void poly(std::initializer_list<std::pair<float, float>> list, Rgba c) {
        draw::polygon(img, pts(list), c);
    }
    void shaded(std::initializer_list<std::pair<float, float>> list, const Ramp& r) {
        draw::shadedPolygon(img, pts(list), r);
    }
    void stroke(float x0, float y0, float x1, float y1, float t, Rgba c) {
        draw::line(img, X(x0), Y(y0), X(x1), Y(y1), std::max(1.0f, t * k), c);
    }
    void dot(float x, float y, Rgba c) {
        const int s = std::max(1, static_cast<int>(k));
        img.fillRect({static_cast<int>(X(x)), static_cast<int>(Y(y)), s, s}, c);
    }
};

}  // namespace artgen
