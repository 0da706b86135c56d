// Steps whole expedition runs of the largest catch (W = 4: ten monsters) in the run's models alone, as
// the field view drives them once per tick, and measures the time and the allocations per tick. Only the
// ticks that make an enemy or an effect, or start one of the hero's timelines, may allocate; exits
// non-zero when more ticks than those did.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "AllocationCounter.h"
#include "framework/Context.h"
#include "models/data/MonsterData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/adventure/events/TreasureEvent.h"
#include "scenes/adventure/models/AdventureEffectModel.h"
#include "scenes/adventure/models/AdventureEnemyModel.h"
#include "scenes/adventure/models/AdventureFieldModel.h"

namespace {

using scenes::adventure::models::AdventureEffectModel;
using scenes::adventure::models::AdventureEnemyModel;
using scenes::adventure::models::AdventureFieldModel;

constexpr int WAVES = 4;
constexpr int TICKS_PER_RUN = 600;  // to the end of the walk-off
// Ten enemies, the effects' ten creation ticks, four hero timelines, the walk-off and the slow-down.
constexpr int MOST_ALLOCATING_TICKS = 30;

template <class T>
std::shared_ptr<T> borrowed(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::string_view(argv[1]) == "--quick";
    const int runs = quick ? 5 : 500;

    platform::Stage stage;
    auto root = std::make_shared<platform::DisplayObjectContainer>();
    framework::Context context(root, stage);
    platform::ManualClock clock;
    platform::TimerScheduler timers(clock);
    platform::Random random(1);
    auto& injector = context.injector();
    injector.mapValue<platform::TimerScheduler>(borrowed(timers));
    injector.mapValue<platform::RandomSource>(borrowed(random));
    injector.mapSingleton<AdventureFieldModel>();
    injector.mapSingleton<AdventureEnemyModel>();
    injector.mapSingleton<AdventureEffectModel>();
    auto& field = injector.get<AdventureFieldModel>();
    // The treasure drop starts the walk-off, as the field view answers it.
    context.bus().addListener(scenes::adventure::events::TreasureEvent::DROP,
                              [&field](const framework::Event&) { field.continueWalk([] {}); });

    std::vector<models::data::MonsterData> monsters(2 * WAVES + 2);
    std::vector<const models::data::MonsterData*> catchList;
    for (std::size_t i = 0; i < monsters.size(); ++i) {
        monsters[i].id = "m00" + std::to_string(i);
        monsters[i].foot = {16, 30};
        monsters[i].center = {16, 20};
        catchList.push_back(&monsters[i]);
    }

    long allocated = 0;
    int worstAllocatingTicks = 0;
    double seconds = 0;
    for (int run = 0; run < runs; ++run) {
        field.initialize(catchList, WAVES);
        int allocatingTicks = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int tick = 0; tick < TICKS_PER_RUN; ++tick) {
            const long before = bench::allocations.load();
            field.update();
            const long made = bench::allocations.load() - before;
            allocated += made;
            if (made > 0) ++allocatingTicks;
            clock.advanceMs(16);
            timers.advance();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (allocatingTicks > worstAllocatingTicks) worstAllocatingTicks = allocatingTicks;
    }
    const double ticks = static_cast<double>(runs) * TICKS_PER_RUN;
    std::printf(
        "expedition run of %zu monsters, %d runs of %d ticks: %.0f ns per tick, %.2f allocations per tick, "
        "at most %d of a run's ticks allocated\n",
        catchList.size(), runs, TICKS_PER_RUN, seconds * 1e9 / ticks, static_cast<double>(allocated) / ticks,
        worstAllocatingTicks);
    return worstAllocatingTicks <= MOST_ALLOCATING_TICKS ? EXIT_SUCCESS : EXIT_FAILURE;
}
