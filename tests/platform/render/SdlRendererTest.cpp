#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display/DeferredRelease.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "platform/display/Stage.h"
#include "platform/render/FrameComposer.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/SdlRenderer.h"

using namespace platform;

// The SDL backend draws what the headless one draws (on SDL's dummy video driver, software renderer):
// upright rectangles each with a call of their own and the colour it was given, turned ones batched
// into one geometry call per texture.
TEST(SdlRendererTest, MatchesTheHeadlessRendererAndBatches) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 160, 240, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    std::string error;
    auto renderer = SdlRenderer::create(window, SdlRenderer::Kind::Software, 160, 240, &error);
    ASSERT_NE(renderer, nullptr) << error;

    auto stage = std::make_shared<Stage>();
    stage->setColor(0x102030);
    Bitmap pixels(8, 4, 0xFFFF0000);
    pixels.fillRect(4, 0, 4, 4, 0xFF00FF00);
    TexturePtr atlas = Texture::fromBitmap(std::move(pixels));
    for (int i = 0; i < 3; ++i) {
        auto image = std::make_shared<SliceImage>(atlas, Rect{float(i % 2) * 4, 0, 4, 4}, Smoothing::Nearest);
        image->setPosition(40.0f + 60 * float(i), 40);
        image->setScale(10);
        if (i == 2) image->setTint(0x808080);  // its own colour, not the others'
        stage->addChild(image);
    }
    for (int i = 0; i < 2; ++i) {
        auto turned = std::make_shared<SliceImage>(atlas, Rect{0, 0, 4, 4}, Smoothing::Nearest);
        turned->setPosition(100.0f + 200 * float(i), 700);
        turned->setScale(20);
        turned->setRotation(0.5f);
        stage->addChild(turned);
    }
    auto clipped = std::make_shared<DisplayObjectContainer>();
    clipped->setClipRect(Rect{0, 0, 100, 100});
    clipped->setPosition(40, 400);
    auto quad = std::make_shared<Quad>(300, 300, 0x0000FF);
    quad->setTint(0x808080);
    clipped->addChild(quad);
    stage->addChild(clipped);

    const Viewport viewport = Viewport::fit(160, 240, 640, 960);
    Painter sdlPainter(*renderer);
    FrameComposer::compose(sdlPainter, viewport, stage.get(), nullptr);
    // The background, the three upright images, the two turned ones together, the quad.
    EXPECT_EQ(renderer->stats().drawCalls, 6u);
    HeadlessRenderer headless;
    Painter headlessPainter(headless);
    FrameComposer::compose(headlessPainter, viewport, stage.get(), nullptr);

    // The frame was presented; draw it again and read it back before presenting.
    renderer->beginFrame(160, 240, 0xFF000000);
    sdlPainter.drawTree(*stage, viewport.designToDevice(), viewport.deviceRect(640, 960), stage->color());
    renderer->setClip(std::nullopt);
    Bitmap shown(160, 240);
    ASSERT_EQ(SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.data(), 160 * 4),
              0);
    for (auto [x, y] : {std::pair{12, 12},
                        {20, 12},
                        {35, 12},
                        {60, 12},
                        {15, 105},
                        {30, 120},
                        {5, 200},
                        {45, 15},
                        {26, 180},
                        {76, 180}}) {
        EXPECT_EQ(shown.pixel(x, y), headless.frame().pixel(x, y)) << x << "," << y;
    }
    renderer->endFrame();

    // After a device reset every texture is uploaded again on its next use.
    renderer->onDeviceReset();
    FrameComposer::compose(sdlPainter, viewport, stage.get(), nullptr);
    EXPECT_EQ(renderer->stats().quads, 7u);

    stage->removeChildren();
    DeferredRelease::drain();
    renderer.reset();
    atlas.reset();  // the GPU copy outlived its renderer; dropping it now touches nothing
    SDL_DestroyWindow(window);
    SDL_Quit();  // also closes the system bus connection the video system opened
}

// A turned, half-transparent beam far taller than the screen, as an expedition's light draws: SDL's
// software rasteriser read far outside the texture for it and crashed. It must draw what the headless
// renderer draws.
TEST(SdlRendererTest, DrawsAHugeTurnedQuadOnTheSoftwareRendererAsTheHeadlessOneDoes) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 480, 720, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    std::string error;
    auto renderer = SdlRenderer::create(window, SdlRenderer::Kind::Software, 480, 720, &error);
    ASSERT_NE(renderer, nullptr) << error;

    Bitmap pixels(1024, 996);
    for (int y = 0; y < 996; ++y) {
        for (int x = 0; x < 1024; ++x) {
            pixels.setPixel(
                x, y, 0xFF000000u | std::uint32_t((x / 16) * 4) << 16 | std::uint32_t((y / 8) * 2) << 8);
        }
    }
    TexturePtr atlas = Texture::fromBitmap(std::move(pixels));
    DeviceQuad beam{
        {{414.375061f, -695.175f}, {414.37497f, 1629.82f}, {65.6251f, -695.175f}, {65.625f, 1629.82f}},
        Rect{0, 644, 1000, 150},
        0xFFFFFF,
        0.3f};
    HeadlessRenderer headless;
    for (RenderBackend* backend :
         {static_cast<RenderBackend*>(renderer.get()), static_cast<RenderBackend*>(&headless)}) {
        backend->beginFrame(480, 720, 0xFF102030);
        backend->setClip(Rect{0, 180, 480, 360});
        backend->drawQuad(atlas.get(), Smoothing::Nearest, beam);
        backend->setClip(std::nullopt);
    }
    headless.endFrame();
    Bitmap shown(480, 720);
    ASSERT_EQ(SDL_RenderReadPixels(renderer->sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.data(), 480 * 4),
              0);
    renderer->endFrame();
    int same = 0, samples = 0;
    for (int y = 150; y < 570; y += 7) {
        for (int x = 40; x < 440; x += 7) {
            ++samples;
            const std::uint32_t a = shown.pixel(x, y), b = headless.frame().pixel(x, y);
            bool close = true;
            for (int shift : {0, 8, 16, 24})
                close = close && std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) <= 3;
            same += close;
        }
    }
    // Rounding at the texture's colour steps may differ by a pixel; nothing else may.
    EXPECT_GT(same, samples * 95 / 100) << same << " of " << samples;

    renderer.reset();
    atlas.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
}
