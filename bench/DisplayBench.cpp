// Draws N sprites of one atlas through the display tree and, in the same run, the same work through
// direct renderer calls (the stage's fill, the clip, each sprite's transform worked out every frame), and
// prints the tree's overhead as the ratio of the two times. Then runs steady application frames (drawing,
// a reused touch event, a tween step, the frame notice) and counts every heap allocation in them, ours
// (operator new and the C heap) apart from SDL's own. Exits non-zero when a steady frame allocated any of
// ours.
//   display_bench [--quick] [--sprites N] [--frames N]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "AllocationCounter.h"
#include "HeapCounter.h"
#include "platform/app/Application.h"
#include "platform/display/SliceImage.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/FrameComposer.h"
#include "platform/render/Painter.h"
#include "platform/render/SdlRenderer.h"
#include "platform/time/TimeServices.h"
#include "platform/time/TimelineBuilder.h"

namespace {

using namespace platform;
using BenchClock = std::chrono::steady_clock;

constexpr int CELL = 16;
constexpr int CELLS_PER_SIDE = 8;

// An atlas of 8x8 cells of 16 pixels, each its own colour.
TexturePtr makeAtlas() {
    Bitmap pixels(CELL * CELLS_PER_SIDE, CELL * CELLS_PER_SIDE);
    for (int i = 0; i < CELLS_PER_SIDE * CELLS_PER_SIDE; ++i) {
        pixels.fillRect((i % CELLS_PER_SIDE) * CELL, (i / CELLS_PER_SIDE) * CELL, CELL, CELL,
                        0xFF000000 | std::uint32_t(i * 0x030507));
    }
    return Texture::fromBitmap(std::move(pixels));
}

std::vector<SliceImagePtr> addSprites(Stage& stage, const TexturePtr& atlas, int count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, 640), y(0, 960), turn(0, 6.28f), size(0.5f, 2);
    std::vector<SliceImagePtr> sprites;
    for (int i = 0; i < count; ++i) {
        const int cell = i % (CELLS_PER_SIDE * CELLS_PER_SIDE);
        auto sprite = std::make_shared<SliceImage>(
            atlas, Rect{float(cell % CELLS_PER_SIDE * CELL), float(cell / CELLS_PER_SIDE * CELL), CELL, CELL},
            Smoothing::Nearest);
        sprite->setPosition(x(random), y(random));
        sprite->setPivot(CELL / 2, CELL / 2);
        sprite->setRotation(turn(random));
        sprite->setScale(size(random));
        sprite->setAlpha(0.999f);
        stage.addChild(sprite);
        sprites.push_back(sprite);
    }
    return sprites;
}

// The quads the tree hands the renderer, worked out from the sprites as the tree does it each frame.
void directQuads(const std::vector<SliceImagePtr>& sprites, const Viewport& viewport,
                 std::vector<DeviceQuad>& quads) {
    quads.clear();
    for (const auto& sprite : sprites) {
        const Matrix m = sprite->transformationMatrix().then(viewport.designToDevice());
        const Rect& r = sprite->region();
        DeviceQuad quad;
        quad.corners[0] = m.transform({0, 0});
        quad.corners[1] = m.transform({r.width, 0});
        quad.corners[2] = m.transform({0, r.height});
        quad.corners[3] = m.transform({r.width, r.height});
        quad.source = r;
        quad.alpha = sprite->alpha();
        quads.push_back(quad);
    }
}

// The stage's fill of the screen, as the tree draws it under everything.
DeviceQuad screenFill(const Rect& screen, std::uint32_t rgb) {
    DeviceQuad quad;
    quad.corners[0] = {screen.left(), screen.top()};
    quad.corners[1] = {screen.right(), screen.top()};
    quad.corners[2] = {screen.left(), screen.bottom()};
    quad.corners[3] = {screen.right(), screen.bottom()};
    quad.rgb = rgb;
    return quad;
}

// A backend that only takes the quads in, as a GPU vertex buffer would: what is left to measure is
// the cost of getting the quads to the renderer.
class VertexSink : public RenderBackend {
  public:
    void beginFrame(int, int, std::uint32_t) override { _stats = {}; }
    void setClip(const std::optional<Rect>&) override {}
    void drawQuad(const Texture*, Smoothing, const DeviceQuad& quad) override {
        ++_stats.quads;
        checksum += quad.corners[3].x + quad.corners[3].y;
    }
    void endFrame() override {}
    double checksum = 0;
};

double seconds(BenchClock::time_point since) {
    return std::chrono::duration<double>(BenchClock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
    int spriteCount = 2000, frames = 300;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--quick") spriteCount = 200, frames = 30;
        if (arg == "--sprites" && i + 1 < argc) spriteCount = std::atoi(argv[++i]);
        if (arg == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
    }
    // Runs anywhere: without a display SDL's dummy video driver and its software renderer are used.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    bench::countSdlAllocations();

    Application app;  // windowed: the real frame loop with the SDL renderer
    if (!app.open()) return EXIT_FAILURE;
    app.startDisplayLayer({}, {});
    app.step();
    TimeServices time(app);
    TexturePtr atlas = makeAtlas();
    std::vector<SliceImagePtr> sprites = addSprites(app.stage(), atlas, spriteCount);

    // 1. The same sprites through the tree and through direct calls, on one backend at a time.
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 640, 960, SDL_WINDOW_HIDDEN);
    std::string error;
    auto renderer = SdlRenderer::create(window, SdlRenderer::Kind::Software, 640, 960, &error);
    if (!renderer) {
        std::fprintf(stderr, "no renderer: %s\n", error.c_str());
        return EXIT_FAILURE;
    }
    const Viewport viewport = Viewport::fit(640, 960, 640, 960);
    const Rect screen = viewport.deviceRect(app.stage().stageWidth(), app.stage().stageHeight());
    const DeviceQuad fill = screenFill(screen, app.stage().color());
    std::vector<DeviceQuad> quads;
    quads.reserve(sprites.size());
    VertexSink sink;
    for (RenderBackend* backend :
         {static_cast<RenderBackend*>(renderer.get()), static_cast<RenderBackend*>(&sink)}) {
        Painter painter(*backend);
        FrameComposer::compose(painter, viewport, &app.stage(), nullptr);  // uploads the atlas
        BenchClock::time_point start = BenchClock::now();
        for (int f = 0; f < frames; ++f) FrameComposer::compose(painter, viewport, &app.stage(), nullptr);
        const double treeSeconds = seconds(start);
        const std::uint32_t treeCalls = backend->stats().drawCalls;
        start = BenchClock::now();
        for (int f = 0; f < frames; ++f) {
            backend->beginFrame(640, 960, 0xFF000000);
            backend->setClip(screen);
            backend->drawQuad(nullptr, Smoothing::Nearest, fill);
            directQuads(sprites, viewport, quads);
            for (const DeviceQuad& quad : quads) backend->drawQuad(&atlas->base(), Smoothing::Nearest, quad);
            backend->setClip(std::nullopt);
            backend->endFrame();
        }
        const double directSeconds = seconds(start);
        std::printf(
            "%s: %d sprites, %d frames: display tree %.3f ms/frame (%u draw calls), direct %.3f ms/frame, "
            "tree overhead %.2fx\n",
            backend == &sink ? "vertex sink (tree overhead only)" : "SDL software renderer", spriteCount,
            frames, treeSeconds * 1000 / frames, treeCalls, directSeconds * 1000 / frames,
            treeSeconds / directSeconds);
    }
    renderer.reset();
    SDL_DestroyWindow(window);

    // 2. Steady frames of the application allocate nothing.
    float wobble = 0;
    time.juggler().add(TimelineBuilder(TimeBase::Seconds)
                           .loop(0,
                                 [&](TimelineBuilder& b) {
                                     b.tween(Duration::seconds(0.5), {to(TweenProperty::of(wobble), 10)})
                                         .tween(Duration::seconds(0.5), {to(TweenProperty::of(wobble), 0)});
                                 })
                           .build());
    int touches = 0;
    sprites.back()->addTouchListener([&](TouchEvent&) { ++touches; });
    const Point touchAt = sprites.back()->localToGlobal({CELL / 2, CELL / 2});
    app.injectTouch(TouchPhase::Began, touchAt);
    for (int f = 0; f < 3; ++f) app.step();  // warm-up: buffers reach their steady size

    const long newBefore = bench::allocations.load();
    const long cBefore = bench::cAllocations.load();
    const long sdlBefore = bench::sdlAllocations.load();
    for (int f = 0; f < frames; ++f) {
        app.injectTouch(TouchPhase::Moved, touchAt);
        sprites[std::size_t(f) % sprites.size()]->setX(wobble);
        app.step();
    }
    const long news = bench::allocations.load() - newBefore;
    const long sdls = bench::sdlAllocations.load() - sdlBefore;
    // operator new takes its memory from malloc, so the C count holds it too.
    const long ours = bench::countsCAllocations ? bench::cAllocations.load() - cBefore : news;
    std::printf(
        "%d steady frames (draw, touch event, tween step), %d touches: %ld heap allocations of ours "
        "(%ld by operator new%s), %ld by SDL\n",
        frames, touches, ours, news, bench::countsCAllocations ? "" : "; malloc not counted here", sdls);
    return ours == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
