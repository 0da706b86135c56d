#pragma once

namespace platform {

// How a timeline counts: whole game ticks (stepped by hand once per tick, or once per displayed frame on
// a juggler) or seconds of the display clock.
enum class TimeBase { Ticks, Seconds };

}  // namespace platform
