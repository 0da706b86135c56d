#pragma once

// What a display tree handed its backend for one frame (clips and quads, in order), to hand to a
// backend again by direct calls: the same drawing without the tree.
#include <optional>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace bench {

class RecordedFrame : public platform::RenderBackend {
  public:
    void beginFrame(int width, int height, std::uint32_t argb) override {
        _width = width, _height = height, _argb = argb;
        _steps.clear();
    }
    void setClip(const std::optional<platform::Rect>& rect) override { _steps.push_back({true, rect}); }
    void drawQuad(const platform::Texture* texture, platform::Smoothing smoothing,
                  const platform::DeviceQuad& quad) override {
        _steps.push_back({false, std::nullopt, texture, smoothing, quad});
    }
    void endFrame() override {}

    void replay(platform::RenderBackend& backend) const {
        backend.beginFrame(_width, _height, _argb);
        for (const Step& step : _steps) {
            if (step.clips) {
                backend.setClip(step.clip);
            } else {
                backend.drawQuad(step.texture, step.smoothing, step.quad);
            }
        }
        backend.endFrame();
    }

  private:
    struct Step {
        bool clips;
        std::optional<platform::Rect> clip;
        const platform::Texture* texture = nullptr;
        platform::Smoothing smoothing = platform::Smoothing::Nearest;
        platform::DeviceQuad quad{};
    };
    int _width = 0, _height = 0;
    std::uint32_t _argb = 0;
    std::vector<Step> _steps;
};

}  // namespace bench
