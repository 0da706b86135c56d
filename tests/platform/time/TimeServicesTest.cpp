/*
 * Steps a headless application and compares a one-second tween with a 50 ms timer while rendering
 * is on, off and on again.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/time/TimeServices.h"
#include "platform/time/TimelineBuilder.h"

using namespace platform;

namespace {

Options headless() {
    Options options;
    options.headless = true;
    return options;
}

// Rendering stopped (the application in the background): tweens on the display clock stand still,
// wall-clock timers go on.
TEST(TimeServicesTest, DisplayClockStandsStillWhileRenderingIsStoppedAndTimersGoOn) {
    Application app(headless());
    ASSERT_TRUE(app.open());
    TimeServices time(app);
    float alpha = 0;
    time.juggler().add(TimelineBuilder(TimeBase::Seconds)
                           .tween(Duration::seconds(1), {to(TweenProperty::of(alpha), 1)})
                           .build());
    int spins = 0;
    Timer spinner = time.timers().every(50, [&] { ++spins; });

    // Thirty steps make half a second: half the tween and ten timer calls.
    for (int i = 0; i < 30; ++i) app.step();
    EXPECT_NEAR(alpha, 0.5f, 1e-4);
    EXPECT_EQ(spins, 10);

    app.setRendering(false);
    // Ten seconds without rendering add 200 timer calls and leave the tween where it was.
    for (int i = 0; i < 600; ++i) app.step();
    EXPECT_NEAR(alpha, 0.5f, 1e-4);
    EXPECT_EQ(spins, 210);

    app.setRendering(true);
    // The tween resumes from 0.5 without a jump; a further quarter second brings it to 0.75.
    for (int i = 0; i < 15; ++i) app.step();
    EXPECT_NEAR(alpha, 0.75f, 1e-4);
}

}  // namespace
