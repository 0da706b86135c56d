#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "platform/display/DeferredRelease.h"
#include "platform/display/Quad.h"
#include "platform/display/SliceImage.h"
#include "platform/display/Stage.h"
#include "platform/render/FrameComposer.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/support/SoftwareWindow.h"
#include "platform/support/TestFonts.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextField.h"

using namespace platform;
using testing_support::SoftwareWindow;

namespace {
std::atomic<int> sdlAllocations{0};
SDL_malloc_func sdlMalloc;
SDL_calloc_func sdlCalloc;
SDL_realloc_func sdlRealloc;
SDL_free_func sdlFree;

// A hidden window of the software renderer, opened by each test at the size it needs.
class SdlRendererTest : public ::testing::Test {
  protected:
    SdlRenderer& open(int width, int height) {
        window.emplace(width, height);
        return *window->renderer;
    }
    void TearDown() override {
        DeferredRelease::drain();
        window.reset();
    }
    std::optional<SoftwareWindow> window;
};
}  // namespace

// The SDL backend draws what the headless one draws (on SDL's dummy video driver, software renderer):
// upright rectangles each with a call of their own and the colour it was given, turned ones batched
// into one geometry call per texture.
TEST_F(SdlRendererTest, MatchesTheHeadlessRendererAndBatches) {
    SdlRenderer* renderer = &open(160, 240);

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
    // The background, the three upright images, the two turned ones together, the quad, and the screen's
    // own picture shrunk onto the window.
    EXPECT_EQ(renderer->stats().drawCalls, 7u);
    HeadlessRenderer headless;
    Painter headlessPainter(headless);
    FrameComposer::compose(headlessPainter, viewport, stage.get(), nullptr);

    // The frame was presented; draw it again and read it back before presenting.
    renderer->beginFrame(160, 240, 0xFF000000);
    sdlPainter.drawTree(*stage, viewport.designToDevice(), viewport.deviceRect(640, 960), stage->color());
    renderer->setClip(std::nullopt);
    const Bitmap shown = window->read();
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
    window.reset();
    atlas.reset();  // the GPU copy outlived its renderer; dropping it now touches nothing
}

// A turned, half-transparent beam far taller than the screen, as an expedition's light draws: SDL's
// software rasteriser read far outside the texture for it and crashed. It must draw what the headless
// renderer draws.
TEST_F(SdlRendererTest, DrawsAHugeTurnedQuadOnTheSoftwareRendererAsTheHeadlessOneDoes) {
    SdlRenderer* renderer = &open(480, 720);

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
         {static_cast<RenderBackend*>(renderer), static_cast<RenderBackend*>(&headless)}) {
        backend->beginFrame(480, 720, 0xFF102030);
        backend->setClip(Rect{0, 180, 480, 360});
        backend->drawQuad(atlas.get(), Smoothing::Nearest, beam);
        backend->setClip(std::nullopt);
    }
    headless.endFrame();
    const Bitmap shown = window->read();
    renderer->endFrame();
    // Rounding at the texture's colour steps may differ by a pixel; nothing else may.
    EXPECT_GT(SoftwareWindow::alike(shown, headless.frame(), 3, 7), 0.95);
}
// A window smaller than the design screen (480x720 shows it at 0.75) loses no stroke of the pixel font:
// every inked pixel of the text, drawn at the design size, still shows brighter than the background
// within a pixel of where it lands. Drawn straight at 0.75, one pixel column and row in four vanished.
TEST_F(SdlRendererTest, KeepsEveryOnePixelStrokeOfTheFontInAWindowAtThreeQuarters) {
    SdlRenderer& renderer = open(480, 720);
    auto font = testing_support::dotGothicFont("ゲートの狭間", 16);
    ASSERT_NE(font, nullptr) << "DotGothic16 is not installed";
    BitmapFont::registerFont("dot", font);
    auto stage = std::make_shared<Stage>();
    stage->setColor(0x000000);
    auto text = std::make_shared<TextField>(200, 40, "ゲートの狭間", "dot", 0, 0xFFFFFF);
    text->setPosition(201, 203);
    stage->addChild(text);
    Painter painter(renderer);
    FrameComposer::compose(painter, Viewport::fit(480, 720, 640, 960), stage.get(), nullptr);
    const Bitmap shown = window->read();
    HeadlessRenderer headless;
    Painter designPainter(headless);
    FrameComposer::compose(designPainter, Viewport::fit(640, 960, 640, 960), stage.get(), nullptr);

    const auto red = [](std::uint32_t argb) { return int((argb >> 16) & 0xFF); };
    int inked = 0, lost = 0;
    for (int y = 203; y < 243; ++y) {
        for (int x = 201; x < 401; ++x) {
            if (red(headless.frame().pixel(x, y)) < 128) continue;
            ++inked;
            const int wx = int(std::floor((float(x) + 0.5f) * 0.75f - 0.5f));
            const int wy = int(std::floor((float(y) + 0.5f) * 0.75f - 0.5f));
            int brightest = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    brightest = std::max(brightest, red(shown.pixel(wx + dx, wy + dy)));
            if (brightest < 48) ++lost;
        }
    }
    EXPECT_GT(inked, 100);
    EXPECT_EQ(lost, 0) << "of " << inked;
    stage->removeChildren();
    BitmapFont::unregisterFont("dot");
}

// Pictures that SDL's software renderer draws through scratch surfaces of its own (a scaled copy reaching
// past the window, a smoothed scaled one, a mirrored one, an untextured turned quad) are handed to it so
// that steady frames make it allocate nothing, and still look as the headless renderer draws them.
TEST_F(SdlRendererTest, SteadySoftwareFramesOfEveryKindOfPictureMakeSdlAllocateNothing) {
    SdlRenderer& renderer = open(640, 960);
    Bitmap pixels(64, 64);
    for (int i = 0; i < 16; ++i)
        pixels.fillRect(i % 4 * 16, i / 4 * 16, 16, 16, 0xFF000000 | std::uint32_t(i) * 0x0F0D0B);
    TexturePtr atlas = Texture::fromBitmap(std::move(pixels));
    auto stage = std::make_shared<Stage>();
    struct Picture {
        float x, y, scaleX, scaleY;
        Smoothing smoothing;
    };
    for (const Picture& p :
         {Picture{-21, 40, 3, 3, Smoothing::Nearest}, Picture{597, 300, 2.5f, 2, Smoothing::Nearest},
          Picture{300, 930, 2, 2, Smoothing::Nearest}, Picture{200, 500, 2, 2, Smoothing::Linear},
          Picture{400, 600, -2, 2, Smoothing::Nearest}}) {
        auto image = std::make_shared<SliceImage>(atlas, Rect{0, 0, 64, 64}, p.smoothing);
        image->setPosition(p.x, p.y);
        image->setScaleX(p.scaleX);
        image->setScaleY(p.scaleY);
        stage->addChild(image);
    }
    auto turned = std::make_shared<Quad>(200, 30, 0xFFE080);
    turned->setPosition(100, 800);
    turned->setRotation(0.3f);
    turned->setAlpha(0.5f);
    stage->addChild(turned);
    const Viewport viewport = Viewport::fit(640, 960, 640, 960);
    Painter painter(renderer);
    FrameComposer::compose(painter, viewport, stage.get(), nullptr);  // uploads the atlas

    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    SDL_SetMemoryFunctions(
        [](std::size_t size) { return ++sdlAllocations, sdlMalloc(size); },
        [](std::size_t count, std::size_t size) { return ++sdlAllocations, sdlCalloc(count, size); },
        [](void* p, std::size_t size) { return ++sdlAllocations, sdlRealloc(p, size); },
        [](void* p) { sdlFree(p); });
    for (int frame = 0; frame < 3; ++frame) FrameComposer::compose(painter, viewport, stage.get(), nullptr);
    SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree);
    EXPECT_EQ(sdlAllocations.load(), 0);

    HeadlessRenderer headless;
    Painter headlessPainter(headless);
    FrameComposer::compose(headlessPainter, viewport, stage.get(), nullptr);
    EXPECT_GT(SoftwareWindow::alike(window->read(), headless.frame(), 8), 0.99);
    stage->removeChildren();
}
