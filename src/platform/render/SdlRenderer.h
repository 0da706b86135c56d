#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace platform {

// Draws through an SDL renderer: consecutive quads of one texture, sampling and clip go out as one
// SDL_RenderGeometry call. Textures are uploaded on first use and again when their pixels change or
// the device was reset.
class SdlRenderer : public RenderBackend {
  public:
    // Renderer kinds in the order they are tried: GPU with vertical sync, GPU, software.
    enum class Kind { Accelerated, Software };

    // A renderer of `window` drawing at a logical size of deviceWidth x deviceHeight, or null with the
    // reason in `error`.
    static std::unique_ptr<SdlRenderer> create(SDL_Window* window, Kind kind, int deviceWidth,
                                               int deviceHeight, std::string* error);
    ~SdlRenderer() override;

    void beginFrame(int deviceWidth, int deviceHeight, std::uint32_t argb) override;
    void setClip(const std::optional<Rect>& rect) override;
    void drawQuad(const Texture* texture, Smoothing smoothing, const DeviceQuad& quad) override;
    void endFrame() override;

    // After the device lost its textures: every texture is uploaded again when next drawn.
    void onDeviceReset();
    SDL_Renderer* sdl() const { return _renderer; }
    const std::string& name() const { return _name; }

  private:
    explicit SdlRenderer(SDL_Renderer* renderer);
    SDL_Texture* gpuTexture(const Texture& texture, Smoothing smoothing);
    void drawRect(SDL_Texture* gpu, const DeviceQuad& quad, SDL_Color color);
    void flush();

    SDL_Renderer* _renderer;
    std::string _name;
    std::uint64_t _id;
    // Lets texture handles outliving this renderer know not to free into a destroyed device.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    SDL_Texture* _batchTexture = nullptr;
    std::optional<Rect> _clip;
    // SDL's software rasteriser is handed only what it can draw (see SoftwareTriangles).
    bool _software = false;
    Rect _device;
    // The device pixels the clip lets through.
    Rect _visible;
    SDL_FPoint _scale{1, 1};
};

}  // namespace platform
