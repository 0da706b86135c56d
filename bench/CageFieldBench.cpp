// Steps a full cage field (as many monsters as the field view can show) for a few minutes of game time
// in the field model alone, as its mediator drives it once per tick, with the wall-clock frame timers
// running between ticks and taps that make monsters hop. Measures the time and the allocations per
// tick; the program exits non-zero when any tick allocated.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "AllocationCounter.h"
#include "framework/Context.h"
#include "models/MonsterCommentDataModel.h"
#include "models/data/MonsterData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "platform/time/TimerScheduler.h"
#include "scenes/cage/models/CageFieldModel.h"

namespace {

using scenes::cage::models::CageFieldModel;

constexpr int MONSTERS = 200;
constexpr int TAP_EVERY = 7;

template <class T>
std::shared_ptr<T> borrowed(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

}  // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::string_view(argv[1]) == "--quick";
    const int ticks = quick ? 6000 : 60000;

    platform::Stage stage;
    auto root = std::make_shared<platform::DisplayObjectContainer>();
    framework::Context context(root, stage);
    platform::ManualClock clock;
    platform::TimerScheduler timers(clock);
    platform::Random random(1);
    auto& injector = context.injector();
    injector.mapValue<platform::TimerScheduler>(borrowed(timers));
    injector.mapValue<platform::RandomSource>(borrowed(random));
    injector.mapSingleton<CageFieldModel>();
    injector.mapSingleton<models::MonsterCommentDataModel>();
    // Made now, as the game makes it on loading. Its kinds have no comments: a comment's balloon is a new
    // text by design, made on a tap, not on a tick.
    injector.get<models::MonsterCommentDataModel>();
    auto& field = injector.get<CageFieldModel>();

    models::data::MonsterData row;
    row.foot = {20, 40};
    row.center = {20, 20};
    std::vector<scenes::cage::models::data::CageMonster> cage(MONSTERS,
                                                              scenes::cage::models::data::CageMonster(row));
    for (int i = 0; i < MONSTERS; ++i) cage[i].id = "m" + std::to_string(i);
    field.setMonsterList(cage);
    field.update();  // the one creation notice

    long allocated = 0;
    int allocatingTicks = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int tick = 0; tick < ticks; ++tick) {
        const long before = bench::allocations.load();
        if (tick % TAP_EVERY == 0) field.swipeField(field.monsterList()[tick % MONSTERS]->position());
        field.update();
        clock.advanceMs(16);
        timers.advance();
        const long made = bench::allocations.load() - before;
        allocated += made;
        if (made > 0) ++allocatingTicks;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "cage field of %d monsters, %d ticks: %.0f ns per tick, %.2f allocations per tick, %d ticks "
        "allocated\n",
        MONSTERS, ticks, seconds * 1e9 / ticks, static_cast<double>(allocated) / ticks, allocatingTicks);
    return allocatingTicks == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
