#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The advertising service as the game sees it: one instance for the run, preloading and showing ads
// of a kind, and notices of loads, displays and rewards delivered on the application thread.
class AdvertSdk {
  public:
    enum class Kind { Banner, Interstitial, RewardedVideo };
    enum class LoadError { None, NoFill, Unspecified, Other };

    struct LoadNotice {
        Kind kind;
        bool succeeded;
        LoadError error = LoadError::None;
        int errorCode = 0;
    };
    struct DisplayNotice {
        Kind kind;
        std::string description;  // "VIDEO_BEGAN", "VIDEO_ENDED", "HIDDEN", ...
    };
    struct RewardNotice {
        std::string description;  // "ACCEPTED" when the reward is granted
        int amount = 0;
    };

    virtual ~AdvertSdk() = default;

    // The text that log lines show for a kind.
    static std::string_view label(Kind kind);

    virtual void setSdkKey(const std::string& key) = 0;
    virtual void initialise() = 0;
    virtual void onLoad(std::function<void(const LoadNotice&)> listener) = 0;
    virtual void onDisplay(std::function<void(const DisplayNotice&)> listener) = 0;
    virtual void onReward(std::function<void(const RewardNotice&)> listener) = 0;
    virtual void placeBannerAtBottom() = 0;
    virtual void setBannerVisible(bool visible) = 0;
    virtual bool isReady(Kind kind) const = 0;
    virtual void preload(Kind kind) = 0;
    virtual void show(Kind kind) = 0;
};

}  // namespace platform
