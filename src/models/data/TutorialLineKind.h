#pragma once

namespace models::data {

// What the script runner does with a line it advances to, decided by the line's message.
enum class TutorialLineKind {
    Display,  // shown in the overlay
    Sound,    // "se:" + sound key + ":" + delay in ms
    Area,     // "area:" + region + ":" + fade-out ms + ":" + fade-in ms
};

}  // namespace models::data
