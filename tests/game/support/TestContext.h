#pragma once

#include <memory>

#include "events/GameLoopEvent.h"
#include "framework/Context.h"
#include "game/support/ContextAccess.h"
#include "platform/display/DeferredRelease.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/time/Clock.h"
#include "platform/time/Juggler.h"
#include "platform/time/Random.h"
#include "platform/time/TimerScheduler.h"

namespace testing_support {

// A headless game context for tests: a stage with the context view on it, a manual clock driving the
// wall-clock timers, memory stores, a seeded model stream, and the game tick stepped by the test.
class TestContext : public ContextAccess<TestContext> {
  public:
    TestContext() {
        stage->addChild(root);
        mapService<platform::Clock>(clock);
        mapService<platform::TimerScheduler>(timers);
        mapService<platform::Juggler>(juggler);
        mapService<platform::LocalStoreProvider>(stores);
        mapService<platform::RandomSource>(random);
    }
    ~TestContext() {
        context.reset();
        platform::DeferredRelease::drain();
    }

    // Moves wall-clock time on and runs the timers that came due.
    void advanceMs(std::int64_t ms) {
        clock.advanceMs(ms);
        timers.advance();
    }
    // Moves the display clock on by whole 1/60 s frames.
    void advanceDisplay(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) juggler.advance(1.0 / 60);
        context->flushRemoved();
    }
    // Runs game ticks with the one reused tick event.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) context->dispatch(_update);
        context->flushRemoved();
    }

    platform::ManualClock clock;
    platform::TimerScheduler timers{clock};
    platform::Juggler juggler;
    platform::LocalStoreProvider stores = platform::LocalStoreProvider::inMemory();
    // The model stream, seeded so that every run of a test draws alike.
    platform::Random random{1};
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>();
    std::shared_ptr<platform::DisplayObjectContainer> root =
        std::make_shared<platform::DisplayObjectContainer>();
    std::unique_ptr<framework::Context> context = std::make_unique<framework::Context>(root, *stage);

  private:
    events::GameLoopEvent _update{events::GameLoopEvent::UPDATE};
};

}  // namespace testing_support
