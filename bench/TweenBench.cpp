// Steps many tick timelines and display-clock timelines and checks that stepping allocates nothing.
// Prints tween steps per second; exits non-zero when a step allocated.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>
#include <vector>

#include "AllocationCounter.h"
#include "platform/time/Juggler.h"
#include "platform/time/TimelineBuilder.h"

namespace {

using namespace platform;

// Timelines write to these fields by reference, so a sprite must stay at its address for as long
// as its timeline is stepped.
struct Sprite {
    float x = 0, y = 0, scale = 1;
    int frame = 0;
};

// At 60 ticks a second, the first two parallel branches each last one second: six rounds of 10
// ticks, and two tweens of 0.5 s. The third branch ends halfway, after 30 ticks.
Timeline choreography(Sprite& s, TimeBase base) {
    return TimelineBuilder(base)
        .loop(0,
              [&](TimelineBuilder& b) {
                  b.parallel([&](TimelineBuilder& p) {
                      p.loop(6, [&](TimelineBuilder& l) {
                          // Captures the sprite itself, not the parameter, so the callback stays
                          // valid after this function has returned.
                          l.wait(Duration::ticks(10)).call([&s] { ++s.frame; });
                      });
                      p.serial([&](TimelineBuilder& m) {
                          // The two relative moves cancel out, +100 and then -100, so x does not
                          // drift from round to round.
                          m.tween(Duration::seconds(0.5), {by(TweenProperty::of(s.x), 100)}, Ease::SineOut)
                              .tween(Duration::seconds(0.5), {by(TweenProperty::of(s.x), -100)},
                                     Ease::QuadInOut);
                      });
                      p.tween(Duration::ticks(30),
                              {to(TweenProperty::of(s.y), 50), to(TweenProperty::of(s.scale), 2)},
                              Ease::BounceOut);
                  });
              })
        .build();
}

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::string_view(argv[1]) == "--quick";
    const int timelineCount = 1000;
    const int ticks = quick ? 120 : 3600;

    // Created at full size and never grown: a reallocation would leave the timelines bound to
    // freed sprites.
    std::vector<Sprite> sprites(timelineCount);
    std::vector<Timeline> timelines;
    timelines.reserve(timelineCount);
    Juggler juggler;
    for (auto& sprite : sprites) timelines.push_back(choreography(sprite, TimeBase::Ticks));
    std::vector<Sprite> displayed(timelineCount);
    for (auto& sprite : displayed) juggler.add(choreography(sprite, TimeBase::Seconds));

    juggler.advance(0);  // takes the added timelines in; from here on nothing may allocate
    const long before = bench::allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick < ticks; ++tick) {
        for (auto& timeline : timelines) timeline.step();
        // Matches one tick of the other set, so 3600 rounds play 60 seconds of both time bases.
        juggler.advance(1.0 / 60);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long allocated = bench::allocations.load() - before;

    // The factor 2.0 counts both sets: a full run makes 2 × 1000 × 3600 = 7.2 million timeline
    // steps.
    std::printf(
        "%d tick timelines and %d juggler timelines, %d frames: %.0f timeline steps per second, "
        "%ld allocations\n",
        timelineCount, timelineCount, ticks, 2.0 * timelineCount * ticks / seconds, allocated);
    return allocated == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
