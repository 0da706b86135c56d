#pragma once

#include <string>

// Per-platform settings, written once at start by `choose` before anything reads them.
class Vars {
  public:
    Vars();

    static inline std::string STORE_URL;
    static inline std::string APPLOVIN_SDK_KEY;

    // Takes the Android or the iOS values of `Const`, by `DeviceUtil::isAndroid`.
    static void choose();
};
