/*
 * Gives each touch phase a fixed lowercase word; a value outside the enum falls past the switch
 * and reads "ended".
 */
#include "platform/display/TouchPhase.h"

namespace platform {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "began";
        case TouchPhase::Moved:
            return "moved";
        case TouchPhase::Ended:
            return "ended";
    }
    return "ended";
}

}  // namespace platform
