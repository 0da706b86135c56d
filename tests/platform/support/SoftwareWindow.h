#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/Bitmap.h"
#include "platform/render/SdlRenderer.h"

namespace testing_support {

// A hidden window of SDL's video driver (the tests' dummy one needs no display) drawn by SDL's software
// renderer at a device size equal to the window's, and read back as a bitmap.
class SoftwareWindow {
  public:
    SoftwareWindow(int width, int height) : _width(width), _height(height) {
        EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        _window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        EXPECT_NE(_window, nullptr) << SDL_GetError();
        std::string error;
        if (_window)
            renderer = platform::SdlRenderer::create(_window, platform::SdlRenderer::Kind::Software, width,
                                                     height, &error);
        EXPECT_NE(renderer, nullptr) << error;
    }
    ~SoftwareWindow() {
        renderer.reset();
        if (_window) SDL_DestroyWindow(_window);
        SDL_Quit();  // also closes the system bus connection the video system opened
    }
    SoftwareWindow(const SoftwareWindow&) = delete;
    SoftwareWindow& operator=(const SoftwareWindow&) = delete;

    // What the window shows (the software renderer keeps its last frame after presenting it).
    platform::Bitmap read() const {
        platform::Bitmap shown(_width, _height);
        EXPECT_EQ(
            SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.data(), _width * 4),
            0)
            << SDL_GetError();
        return shown;
    }

    // The share of the pixels sampled every `step` in both directions that differ by at most
    // `tolerance` in every channel.
    static double alike(const platform::Bitmap& a, const platform::Bitmap& b, int tolerance, int step = 1) {
        int same = 0, samples = 0;
        for (int y = 0; y < a.height(); y += step) {
            for (int x = 0; x < a.width(); x += step) {
                ++samples;
                const std::uint32_t p = a.pixel(x, y), q = b.pixel(x, y);
                bool close = true;
                for (int shift : {0, 8, 16, 24})
                    close =
                        close && std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) <= tolerance;
                same += close;
            }
        }
        return samples ? double(same) / samples : 0;
    }

    std::unique_ptr<platform::SdlRenderer> renderer;

  private:
    int _width, _height;
    SDL_Window* _window = nullptr;
};

}  // namespace testing_support
