// Sends one reused event to many listeners on the context's bus, as the game loop does every tick,
// while stepping tick timelines, and checks that this steady work allocates nothing. Prints events
// delivered per second; exits non-zero when a dispatch or a step allocated.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "AllocationCounter.h"
#include "framework/Event.h"
#include "framework/EventBus.h"
#include "platform/time/TimelineBuilder.h"

namespace {

class TickEvent final : public framework::EventOf<TickEvent> {
  public:
    static inline const framework::EventType UPDATE = framework::eventType<TickEvent>("update");
    using EventOf::EventOf;
};

}  // namespace

int main(int argc, char** argv) {
    // Only the first argument is looked at; anything else there, or nothing, gives the full run.
    const bool quick = argc > 1 && std::string_view(argv[1]) == "--quick";
    const int listenerCount = 1000;
    const int tweenCount = 1000;
    const int ticks = quick ? 600 : 60'000;

    framework::EventBus bus;
    long heard = 0;
    for (int i = 0; i < listenerCount; ++i)
        bus.addListener(TickEvent::UPDATE, [&heard](const auto&) { ++heard; });
    // Sized once and never grown, because the tweens below are bound to its elements and a
    // reallocation would leave them pointing at freed floats.
    std::vector<float> values(tweenCount);
    std::vector<platform::Timeline> timelines;
    timelines.reserve(tweenCount);
    for (auto& value : values) {
        // Counted in ticks, so the loop below can move it on with a bare step() and no clock.
        timelines.push_back(platform::TimelineBuilder(platform::TimeBase::Ticks)
                                .loop(0,
                                      [&](platform::TimelineBuilder& b) {
                                          b.tween(platform::Duration::seconds(0.2),
                                                  {platform::by(platform::TweenProperty::of(value), 1)});
                                      })
                                .build());
    }
    const TickEvent update(TickEvent::UPDATE);

    // Read after the listeners, timelines and event are made, so that their setup allocations stay
    // out of the count.
    const long before = bench::allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick < ticks; ++tick) {
        bus.dispatch(update);
        for (auto& timeline : timelines) timeline.step();
    }
    // The time and the count are both taken before printf, whose own work would otherwise be
    // measured too.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long allocated = bench::allocations.load() - before;

    std::printf(
        "%d dispatches to %d listeners with %d tick tweens: %.0f events delivered per second, "
        "%ld allocations\n",
        ticks, listenerCount, tweenCount, static_cast<double>(heard) / seconds, allocated);
    // The delivery count must match as well, or a bus that skipped listeners could pass by doing
    // nothing: a quick run needs 600 * 1000 = 600000 calls.
    return allocated == 0 && heard == static_cast<long>(ticks) * listenerCount ? EXIT_SUCCESS : EXIT_FAILURE;
}
