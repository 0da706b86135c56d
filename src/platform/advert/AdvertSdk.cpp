/*
 * Maps each advert kind to its log text.
 */
#include "platform/advert/AdvertSdk.h"

namespace platform {

std::string_view AdvertSdk::label(Kind kind) {
    switch (kind) {
        case Kind::Banner:
            return "banner";
        case Kind::Interstitial:
            return "interstitial";
        case Kind::RewardedVideo:
            return "rewardedVideo";
    }
    // Reached only when the value matches none of the enumerators.
    return "unknown";
}

}  // namespace platform
