#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/RenderBackend.h"

namespace platform {

// Draws through an SDL renderer: upright pictures as copies, the rest as consecutive quads of one
// texture, sampling and clip in one SDL_RenderGeometry call. Textures are uploaded on first use and
// again when their pixels change or the device was reset. SDL's software renderer makes scratch surfaces
// for a smoothed scaled copy, a mirrored one and an untextured turned triangle: it gets those as
// geometry, untextured ones sampling a white texture; and a scaled copy reaching past its surface is
// cut into pieces inside it.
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
    // At a fractional scale of window pixels per design pixel: into a target texture of the smallest
    // whole multiple of the design size at least as large as the screen shows, which is then shrunk
    // onto the screen with smoothing. Shrinking by less than half keeps every pixel row of it in the
    // picture; enlarging a smaller one would blur all of it.
    int beginScreenLayer(const Rect& screen, int designWidth, int designHeight) override;
    void endScreenLayer() override;

    // After the device lost its textures: every texture is uploaded again when next drawn.
    void onDeviceReset();
    SDL_Renderer* sdl() const { return _renderer; }
    const std::string& name() const { return _name; }

  private:
    explicit SdlRenderer(SDL_Renderer* renderer);
    SDL_Texture* gpuTexture(const Texture& texture, Smoothing smoothing);
    SDL_Texture* whiteTexture();
    bool copies(const Texture* texture, Smoothing smoothing, const DeviceQuad& quad) const;
    void drawRect(SDL_Texture* gpu, const DeviceQuad& quad, SDL_Color color);
    // Where the frame is drawn now: its size in device pixels and their scale to the output's pixels.
    void setSurface(float width, float height);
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
    // The device size of the frame under way.
    float _frameWidth = 0, _frameHeight = 0;
    // The screen's own picture (see beginScreenLayer) and where it goes.
    SDL_Texture* _layer = nullptr;
    SDL_Rect _layerSize{};
    SDL_FRect _layerTo{};
    // Untextured quads drawn as geometry sample it: SDL's software renderer fills untextured triangles
    // through a scratch surface each.
    SDL_Texture* _white = nullptr;
};

}  // namespace platform
