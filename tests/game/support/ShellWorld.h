#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainContext.h"
#include "common/util/CentredText.h"
#include "core/scene/SceneTable.h"
#include "core/scene/views/SceneView.h"
#include "core/texture/BitmapFontFactory.h"
#include "core/texture/TextureFactory.h"
#include "game/support/ContextAccess.h"
#include "game/support/FakeAssets.h"
#include "platform/advert/StandInAdvertSdk.h"
#include "platform/app/Application.h"
#include "platform/app/ApplicationDisplayControl.h"
#include "platform/display/DeferredRelease.h"
#include "platform/display/Quad.h"
#include "platform/sound/FakeSoundBackend.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/time/Random.h"
#include "platform/time/TimeServices.h"

namespace testing_support {

// The game's real context on a headless application, with every platform service the shell asks for:
// the application's manual clock driving the wall-clock timers, a seeded model stream and a seeded cosmetic
// stream, the display clock's juggler advanced with rendered frames only, memory stores, a silent sound
// backend, the stand-in advertising service, and the atlas "common" and the font served by a fake loader.
// Each frame is one step of the application (1/60 s).
class ShellWorld : public ContextAccess<ShellWorld> {
  public:
    static constexpr std::uint32_t PLAIN_SCENE_COLOR = 0x3C6E8C;

    // Regions of the stand-in atlas "common": each region a block of its own colour.
    struct PaintedRegion {
        FakeAssets::Region region;
        std::uint32_t argb;
    };
    static std::vector<PaintedRegion> commonRegions() {
        return {
            {{"black", 0, 0, 8, 8}, 0xFF000000},
            {{"indicator", 8, 0, 12, 12}, 0xFFFFFFFF},
            {{"window_dialogue", 0, 16, 520, 320}, 0xFF2A3A6A},
            {{"back_title", 0, 340, 360, 64}, 0xFF8A5A20},
            {{"btn_ok", 0, 410, 180, 70}, 0xFF3A8A3A},
            {{"btn_cancel", 190, 410, 180, 70}, 0xFF8A3A3A},
            {{"btn_close", 380, 410, 120, 70}, 0xFF5A5A5A},
            {{"arrow_up", 0, 0, 8, 8}, 0xFF000000},
            // The bars' pictures.
            {{"header_back", 0, 490, 320, 8}, 0xFF202020},
            {{"exp_gauge", 0, 500, 100, 4}, 0xFF20C020},
            {{"btn_profile", 330, 490, 20, 20}, 0xFF808080},
            {{"setting", 360, 490, 20, 20}, 0xFF808080},
            {{"banner640_100_01-2", 400, 490, 100, 16}, 0xFF4060A0},
            {{"btn_skip", 0, 520, 90, 30}, 0xFFC0C0C0},
        };
    }

    ShellWorld() {
        releaseAssets();
        platform::Bitmap picture(512, 512, 0);
        std::vector<FakeAssets::Region> regions;
        for (const auto& [region, argb] : commonRegions()) {
            picture.fillRect(region.x, region.y, region.width, region.height, argb);
            regions.push_back(region);
        }
        assets.addAtlas("common", regions, picture);
        assets.addFont("DotGothic24");

        app.stage().addChild(root);
        context = std::make_unique<MainContext>(root, app.stage());
        auto& injector = context->injector();
        injector.mapValue<platform::Application>(
            std::shared_ptr<platform::Application>(std::shared_ptr<void>(), &app));
        mapService<platform::Clock>(*app.manualClock());
        mapService<platform::TimerScheduler>(time.timers());
        mapService<platform::Juggler>(time.juggler());
        mapService<platform::AdvertSdk>(advert);
        mapService<platform::LocalStoreProvider>(stores);
        mapService<platform::SoundBackend>(sound);
        mapService<platform::DisplayControl>(display);
        mapService<platform::RandomSource>(random);
        mapService<platform::CosmeticRandom>(cosmeticRandom);
        app.addFrameHook([this](double, bool) { context->flushRemoved(); });
        app.startDisplayLayer({}, {});
    }
    ~ShellWorld() {
        context.reset();
        platform::DeferredRelease::drain();
        releaseAssets();
    }
    ShellWorld(const ShellWorld&) = delete;
    ShellWorld& operator=(const ShellWorld&) = delete;

    // Maps every row, loads the atlas and the font and adds the scene view, as the game starts.
    // `beforeLoad` runs once the rows are mapped, before the scene view exists.
    void start(const std::function<void()>& beforeLoad = {}) {
        context->startup();
        // Without the game's scenes the scene view stays empty, for tests that show their own plain scene.
        if (!withScenes) {
            context->injector().mapValue(
                std::make_shared<core::scene::SceneTable>(std::vector<core::scene::SceneRow>{}));
        }
        if (beforeLoad) beforeLoad();
        assets.settle();
        frames(1);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) app.step();
    }
    // Runs frames for at least this long.
    void run(double seconds) { frames(static_cast<int>(seconds * 60 + 0.999)); }
    void touch(platform::TouchPhase phase, platform::Point point) { app.injectTouch(phase, point); }
    void tap(platform::Point point) {
        touch(platform::TouchPhase::Began, point);
        touch(platform::TouchPhase::Ended, point);
    }
    // A plain blue scene with the word "ホーム" near its top, under the overlays and popups of a picture.
    void showPlainScene() {
        auto& scene = dynamic_cast<core::scene::views::SceneView&>(*root->getChildAt(0));
        auto plain = std::make_shared<platform::DisplayObjectContainer>();
        plain->addChild(std::make_shared<platform::Quad>(640, 960, PLAIN_SCENE_COLOR));
        auto label = common::util::centredText("ホーム", 640, 80);
        label->setPosition(320, 120);
        plain->addChild(label);
        scene.container().addChild(plain);
    }
    // The centre of an object on the screen.
    static platform::Point centreOf(const platform::DisplayObject& object) {
        const platform::Rect bounds = object.getBounds(nullptr);
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }

    static void releaseAssets() {
        core::texture::TextureFactory::getInstance("common").dispose();
        core::texture::BitmapFontFactory::getInstance("DotGothic24").dispose();
    }

    // Whether `start` goes on to the game's title scene (which needs more than the shell's stand-ins).
    bool withScenes = false;
    FakeAssets assets;
    platform::Application app{headless()};
    platform::TimeServices time{app};
    platform::TimerScheduler& timers = time.timers();
    platform::StandInAdvertSdk advert{timers, {}, [](int) {}};
    platform::LocalStoreProvider stores = platform::LocalStoreProvider::inMemory();
    platform::FakeSoundBackend sound{app.mainThreadQueue()};
    platform::ApplicationDisplayControl display{app};
    // The model stream, seeded so that every run of a test draws alike, and the stream for looks.
    platform::Random random{1};
    platform::CosmeticRandom cosmeticRandom{2};
    std::shared_ptr<platform::DisplayObjectContainer> root =
        std::make_shared<platform::DisplayObjectContainer>();
    std::unique_ptr<MainContext> context;

  private:
    static platform::Options headless() {
        platform::Options options;
        options.headless = true;
        return options;
    }
};

}  // namespace testing_support
