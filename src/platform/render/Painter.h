#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/geom/Matrix.h"
#include "platform/render/RenderBackend.h"

namespace platform {

class DisplayObject;
class Texture;

// Walks a display tree and hands its pictures to a backend, carrying the transformation, opacity,
// tint and clipping down the tree. Display objects call it from their render().
class Painter {
  public:
    explicit Painter(RenderBackend& backend);

    // Draws `root` (its own transformation included) placed by `base` (root space to device pixels),
    // inside `clip` (device pixels) and over a `background` colour filling the clip when given.
    void drawTree(const DisplayObject& root, const Matrix& base,
                  const std::optional<Rect>& clip = std::nullopt,
                  std::optional<std::uint32_t> background = std::nullopt);
    // Draws one object of the tree under the current state; containers call it for their children.
    void drawObject(const DisplayObject& object);

    // Draws `source` (in `texture`'s own pixels) stretched over `local` in the current object's space,
    // its colour multiplied by `rgb` as well as by the tints above it.
    void drawTexture(const Texture& texture, const Rect& source, const Rect& local, Smoothing smoothing,
                     std::uint32_t rgb = 0xFFFFFF);
    // A solid rectangle in the current object's space, coloured 0xRRGGBB.
    void fillRect(const Rect& local, std::uint32_t rgb);
    // Restricts drawing to `local` (an axis-aligned rectangle of the current object's space).
    void pushClip(const Rect& local);
    void popClip();

    RenderBackend& backend() { return _backend; }

  private:
    struct State {
        Matrix matrix;
        float alpha;
        std::uint32_t tint;
    };

    void emit(const Texture* texture, Smoothing smoothing, const Rect& local, const Rect& source,
              std::uint32_t rgb);

    RenderBackend& _backend;
    State _state;
    std::vector<State> _stack;
    std::vector<std::optional<Rect>> _clips;
};

// Multiplies two 0xRRGGBB colours channel by channel.
std::uint32_t multiplyRgb(std::uint32_t a, std::uint32_t b);

}  // namespace platform
