/*
 * Places rectangles in a texture by trying power-of-two widths from 64 up to the limit and keeping
 * the best result. Each trial follows a skyline, the list of first free rows from left to right,
 * and puts every rectangle where its top edge comes out smallest. Places are stored by input
 * index, so sorting does not disturb the caller's order.
 */
#include "Packer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace artgen {

namespace {

// The columns from x to x + w are free from row y downwards. Segments are kept in order of x and
// adjoin each other.
struct Segment {
    int x, y, w;
};

// Skyline packing at a fixed width; nullopt when something is wider than the texture.
std::optional<PackResult> packAtWidth(const std::vector<Rect>& sizes, const std::vector<size_t>& order,
                                      int width, int padding) {
    // The texture's origin pixel stays transparent: the game makes images of a 1x1 rectangle there
    // before cutting them to a region.
    std::vector<Segment> sky{{0, 1 + padding, 1 + padding}, {1 + padding, 0, width - 1 - padding}};
    PackResult result;
    result.width = width;
    result.places.resize(sizes.size());
    for (size_t idx : order) {
        const int w = sizes[idx].w + padding, h = sizes[idx].h + padding;
        // Padding may hang over the right edge, so only the bare width is tested. Passing here
        // means x = 0 fits, so a position is always found below.
        if (w - padding > width) return std::nullopt;
        int bestY = 1 << 30, bestX = 0;
        size_t bestSeg = 0;
        for (size_t s = 0; s < sky.size(); ++s) {
            const int x = sky[s].x;
            if (x + w - padding > width) break;
            int y = 0, covered = 0;
            for (size_t t = s; t < sky.size() && covered < w; ++t) {
                // A rectangle across several segments must clear the deepest of them.
                y = std::max(y, sky[t].y);
                covered = sky[t].x + sky[t].w - x;
            }
            // The strict comparison keeps the leftmost spot on a tie.
            if (y < bestY) bestY = y, bestX = x, bestSeg = s;
        }
        result.places[idx] = {bestX, bestY, sizes[idx].w, sizes[idx].h};
        result.height = std::max(result.height, bestY + h - padding);
        // Raise the skyline under the new rectangle.
        const int right = bestX + w;
        // Segments left of the rectangle stay, covered ones go, and one that sticks out is cut. A
        // padded width of 10 at the left of a 64-wide segment leaves runs of 10 and 54.
        std::vector<Segment> next(sky.begin(), sky.begin() + static_cast<long>(bestSeg));
        next.push_back({bestX, bestY + h, std::min(w, width - bestX)});
        for (size_t t = bestSeg; t < sky.size(); ++t) {
            const int end = sky[t].x + sky[t].w;
            if (end <= right) continue;
            const int start = std::max(sky[t].x, right);
            next.push_back({start, sky[t].y, end - start});
        }
        // Neighbours at equal height are merged, so a wide gap is not split into needless pieces.
        sky.clear();
        for (const auto& seg : next) {
            if (!sky.empty() && sky.back().y == seg.y)
                sky.back().w += seg.w;
            else
                sky.push_back(seg);
        }
    }
    // Rounds up to a multiple of 4: 61 becomes 64, and 64 stays.
    result.height = (result.height + 3) / 4 * 4;
    return result;
}

}  // namespace

PackResult pack(const std::vector<Rect>& sizes, int padding, int maxSide) {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (sizes[a].h != sizes[b].h) return sizes[a].h > sizes[b].h;
        return sizes[a].w > sizes[b].w;
    });
    std::optional<PackResult> best;
    for (int width = 64; width <= maxSide; width *= 2) {
        auto r = packAtWidth(sizes, order, width, padding);
        if (!r || r->height > maxSide) continue;
        // An empty input has height 0 and still gets a texture 4 high.
        r->height = std::max(r->height, 4);
        // The longer side counts first, then the area. 64x128 and 128x64 tie, and the narrower
        // one, tried first, is kept.
        const auto key = [](const PackResult& p) {
            return std::make_pair(std::max(p.width, p.height), p.width * p.height);
        };
        if (!best || key(*r) < key(*best)) best = r;
    }
    if (!best) throw std::runtime_error("the regions do not fit in one texture");
    return *best;
}

}  // namespace artgen
