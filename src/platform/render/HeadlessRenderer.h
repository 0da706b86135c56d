#pragma once

#include <optional>

#include "platform/render/Bitmap.h"
#include "platform/render/RenderBackend.h"

namespace platform {

// Rasterises frames into an RGBA bitmap on the CPU, without any display. Quads are drawn as exact
// parallelograms: a pixel belongs to a quad when its centre lies inside it.
class HeadlessRenderer : public RenderBackend {
  public:
    void beginFrame(int deviceWidth, int deviceHeight, std::uint32_t argb) override;
    void setClip(const std::optional<Rect>& rect) override;
    void drawQuad(const Texture* texture, Smoothing smoothing, const DeviceQuad& quad) override;
    void endFrame() override {}

    // The last frame drawn.
    const Bitmap& frame() const { return _frame; }
    Bitmap takeFrame() { return std::move(_frame); }

  private:
    Bitmap _frame;
    std::optional<Rect> _clip;
    // Identity of the last quad's texture, sampling and clip, for counting batches as a GPU would.
    const Texture* _lastTexture = nullptr;
    Smoothing _lastSmoothing = Smoothing::Nearest;
    bool _batchOpen = false;
};

}  // namespace platform
