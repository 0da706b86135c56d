// Plays the idle home field (the swipes, fevers and bosses of the home-field test loop) on the shipped
// fields for a million ticks in the field's real models and reports the time per tick, median and 99th
// percentile, of quiet ticks and of busy ones, and the heap allocations per tick. Exits non-zero when a
// quiet tick allocated or the busy ticks' 99.99th percentile took 1 % of a 60 Hz frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

#include "AllocationCounter.h"
#include "game/support/HomeIdleLoop.h"

namespace {

struct Times {
    std::vector<double> ns;
    long allocations = 0;
    long allocatingTicks = 0;

    double percentile(double p) {
        if (ns.empty()) return 0;
        const auto at = static_cast<std::size_t>(p * static_cast<double>(ns.size() - 1));
        std::nth_element(ns.begin(), ns.begin() + static_cast<std::ptrdiff_t>(at), ns.end());
        return ns[at];
    }
};

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::string_view(argv[1]) == "--quick";
    const int ticks = quick ? 20'000 : 1'000'000;
    testing_support::HomeFieldWorld world(1, true);
    world.completeScript("fever001");
    world.completeScript("stage01_201");
    testing_support::HomeIdleLoop loop(world, 1);
    // The first visit settles (every record made, every list grown) before the counting starts.
    for (int i = 0; i < 600; ++i) loop.step();

    Times quiet, busy;
    double slowest = 0;
    for (int i = 0; i < ticks; ++i) {
        loop.betweenTicks();
        const long before = bench::allocations.load();
        const auto start = std::chrono::steady_clock::now();
        const bool isQuiet = loop.play();
        const double ns =
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        const long allocated = bench::allocations.load() - before;
        Times& times = isQuiet ? quiet : busy;
        times.ns.push_back(ns);
        times.allocations += allocated;
        times.allocatingTicks += allocated > 0;
        slowest = std::max(slowest, ns);
    }
    const double budget = 1e9 / 60;
    std::printf("home field, %d ticks (%d visits, %zu slashes)\n", ticks, loop.visits, loop.hits);
    std::printf("quiet ticks: %zu, median %.0f ns, p99 %.0f ns, %ld allocations in %ld ticks\n",
                quiet.ns.size(), quiet.percentile(0.5), quiet.percentile(0.99), quiet.allocations,
                quiet.allocatingTicks);
    std::printf(
        "busy ticks: %zu, median %.0f ns, p99 %.0f ns, %.2f allocations per tick\n", busy.ns.size(),
        busy.percentile(0.5), busy.percentile(0.99),
        busy.ns.empty() ? 0.0 : static_cast<double>(busy.allocations) / static_cast<double>(busy.ns.size()));
    // On a shared machine the very slowest tick is the scheduler's; the busy ticks' 99.99th percentile is
    // the game's own worst.
    const double worst = busy.percentile(0.9999);
    std::printf("busy ticks' 99.99th percentile %.0f ns, %.3f %% of a frame; slowest tick %.0f ns\n", worst,
                100 * worst / budget, slowest);
    if (quiet.allocations > 0) {
        std::printf("FAIL: quiet ticks allocated\n");
        return 1;
    }
    if (!quick && worst > budget / 100) {
        std::printf("FAIL: a tick took 1 %% of the frame budget\n");
        return 1;
    }
    return 0;
}
