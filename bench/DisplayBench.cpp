// Draws two scenes through the display tree and, in the same run, the same work through direct renderer
// calls, on the SDL renderer and on a backend that only takes the quads in, and prints the tree's
// overhead as the ratio of the two times from samples of each side taken in turn, with the heap
// allocations per frame of each side: ours (operator new and the C heap called from the program), SDL's
// own and the other libraries' (a graphics driver's) apart. The first scene is N sprites of one atlas,
// every one turned (directly: each sprite's transform worked out every frame); the second is built like
// a game frame (upright copies, mirrored and turned pictures over three atlases, text, a clipped list;
// directly: the quads the tree drew, handed over again). Then runs steady application frames (drawing,
// a reused touch event, a tween step, the frame notice) and counts their allocations. Exits non-zero
// when a steady frame allocated any of ours.
//   display_bench [--quick] [--sprites N] [--frames N] [--samples N]
// The renderer is SDL's choice under SDL_RENDER_DRIVER (software or opengl); without a display SDL's
// dummy video driver and its software renderer are used, SDL_VIDEODRIVER=offscreen offers OpenGL too.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "AllocationCounter.h"
#include "GameLikeScene.h"
#include "HeapCounter.h"
#include "RecordedFrame.h"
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

// Heap allocations so far: ours, SDL's own, the other libraries'.
struct Allocations {
    long ours = 0, sdl = 0, libraries = 0;

    static Allocations now() {
        return {bench::allocations.load() + bench::cAllocations.load(), bench::sdlAllocations.load(),
                bench::libraryNews.load() + bench::libraryAllocations.load()};
    }
    Allocations since(const Allocations& before) const {
        return {ours - before.ours, sdl - before.sdl, libraries - before.libraries};
    }
};

// One side's samples: the time and the allocations of each run of the frames.
struct Samples {
    std::vector<double> msPerFrame;
    Allocations allocations;
    int frames = 0;

    void add(int count, const std::function<void()>& frame) {
        const Allocations before = Allocations::now();
        const BenchClock::time_point start = BenchClock::now();
        for (int f = 0; f < count; ++f) frame();
        const double ms = seconds(start) * 1000 / count;
        const Allocations spent = Allocations::now().since(before);
        msPerFrame.push_back(ms);
        allocations = {allocations.ours + spent.ours, allocations.sdl + spent.sdl,
                       allocations.libraries + spent.libraries};
        frames += count;
    }
    double median() const {
        std::vector<double> sorted = msPerFrame;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    std::string describe() const {
        std::string text;
        char buffer[64];
        for (double ms : msPerFrame) {
            std::snprintf(buffer, sizeof buffer, "%s%.3f", text.empty() ? "" : " ", ms);
            text += buffer;
        }
        std::snprintf(buffer, sizeof buffer, " ms; per frame %.2f ours, %.2f SDL's, %.2f libraries'",
                      double(allocations.ours) / frames, double(allocations.sdl) / frames,
                      double(allocations.libraries) / frames);
        return text + buffer;
    }
};

// Samples of the tree and of the direct calls in turn; the tree's overhead, and whether its frames
// allocated nothing of ours.
bool compare(const char* scene, const char* backendName, int frames, int samples,
             const std::function<void()>& treeFrame, const std::function<void()>& directFrame) {
    treeFrame();  // uploads the atlases, sizes the buffers
    directFrame();
    Samples tree, direct;
    for (int s = 0; s < samples; ++s) {
        tree.add(frames, treeFrame);
        direct.add(frames, directFrame);
    }
    std::printf(
        "%s on %s, %d frames x %d samples each, taken in turn:\n  display tree %s\n  direct       %s\n"
        "  tree overhead %.2fx (medians)\n",
        scene, backendName, frames, samples, tree.describe().c_str(), direct.describe().c_str(),
        tree.median() / direct.median());
    return tree.allocations.ours == 0;
}

int main(int argc, char** argv) {
    int spriteCount = 2000, frames = 300, samples = 5;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--quick") spriteCount = 200, frames = 30, samples = 3;
        if (arg == "--sprites" && i + 1 < argc) spriteCount = std::atoi(argv[++i]);
        if (arg == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
        if (arg == "--samples" && i + 1 < argc) samples = std::max(1, std::atoi(argv[++i]));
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

    // 1. The scenes through the tree and through direct calls, on one backend at a time.
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 640, 960, SDL_WINDOW_HIDDEN);
    std::string error;
    auto renderer = SdlRenderer::create(window, SdlRenderer::Kind::Accelerated, 640, 960, &error);
    if (!renderer) renderer = SdlRenderer::create(window, SdlRenderer::Kind::Software, 640, 960, &error);
    if (!renderer) {
        std::fprintf(stderr, "no renderer: %s\n", error.c_str());
        return EXIT_FAILURE;
    }
    const std::string sdlName = "SDL " + renderer->name() + " renderer";
    const Viewport viewport = Viewport::fit(640, 960, 640, 960);
    const Rect screen = viewport.deviceRect(app.stage().stageWidth(), app.stage().stageHeight());
    const DeviceQuad fill = screenFill(screen, app.stage().color());
    std::vector<DeviceQuad> quads;
    quads.reserve(sprites.size());
    Stage gameStage;
    bench::GameLikeScene game(gameStage);
    bench::RecordedFrame recorded;
    Painter recorder(recorded);
    int gameFrame = 0;
    game.animate(0);
    FrameComposer::compose(recorder, viewport, &gameStage, nullptr);
    VertexSink sink;
    bool quiet = true;
    for (RenderBackend* backend :
         {static_cast<RenderBackend*>(renderer.get()), static_cast<RenderBackend*>(&sink)}) {
        const char* name = backend == &sink ? "a vertex sink (the tree's overhead only)" : sdlName.c_str();
        Painter painter(*backend);
        const std::string spriteScene = std::to_string(spriteCount) + " turned sprites";
        quiet &= compare(
            spriteScene.c_str(), name, frames, samples,
            [&] { FrameComposer::compose(painter, viewport, &app.stage(), nullptr); },
            [&] {
                backend->beginFrame(640, 960, 0xFF000000);
                backend->setClip(screen);
                backend->drawQuad(nullptr, Smoothing::Nearest, fill);
                directQuads(sprites, viewport, quads);
                for (const DeviceQuad& quad : quads)
                    backend->drawQuad(&atlas->base(), Smoothing::Nearest, quad);
                backend->setClip(std::nullopt);
                backend->endFrame();
            });
        quiet &= compare(
            "a game-like frame", name, frames, samples,
            [&] {
                game.animate(++gameFrame);
                FrameComposer::compose(painter, viewport, &gameStage, nullptr);
            },
            [&] { recorded.replay(*backend); });
    }
    gameStage.removeChildren();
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
    const Allocations before = Allocations::now();
    for (int f = 0; f < frames; ++f) {
        app.injectTouch(TouchPhase::Moved, touchAt);
        sprites[std::size_t(f) % sprites.size()]->setX(wobble);
        app.step();
    }
    const long news = bench::allocations.load() - newBefore;
    const Allocations spent = Allocations::now().since(before);
    std::printf(
        "%d steady frames (draw, touch event, tween step), %d touches: %ld heap allocations of ours "
        "(%ld by operator new%s), %ld by SDL, %ld by other libraries\n",
        frames, touches, spent.ours, news, bench::countsCAllocations ? "" : "; malloc not counted here",
        spent.sdl, spent.libraries);
    return spent.ours == 0 && quiet ? EXIT_SUCCESS : EXIT_FAILURE;
}
