#pragma once

#include <string>

#include "platform/geom/Rect.h"

class Settings;

// Fixed values of the game. The server address, the store links, the terms page and the advertising key
// are settings of the build: `Settings::apply` fills them once at start, before anything reads them.
class Const {
  public:
    Const();

    static constexpr int FPS = 60;
    static constexpr int PHONE_SCREEN_W = 640;
    static constexpr int PHONE_SCREEN_H = 960;
    static inline const std::string NOTIFICATION_COOLTIME_TEXT = "ゲートの狭間に行けるようになったよ！";
    // Stands in for the trim frame of a region that has none.
    static constexpr platform::Rect EMPTY_RECT{0, 0, 0, 0};
    // Path of the master-data document on the game server.
    static inline const std::string API_PATH = "/kiv3om/json_v0.5.93.php";

    // The master-data document on desktop systems: the game server followed by API_PATH.
    static const std::string& API_URL() { return _apiUrl; }
    static const std::string& STORE_URL_IOS() { return _storeUrlIos; }
    static const std::string& STORE_URL_ANDROID() { return _storeUrlAndroid; }
    static const std::string& TERMS_URL() { return _termsUrl; }
    static const std::string& APPLOVIN_SDK_KEY_IOS() { return _applovinSdkKey; }
    static const std::string& APPLOVIN_SDK_KEY_ANDROID() { return _applovinSdkKey; }

  private:
    friend class Settings;

    static inline std::string _apiUrl;
    static inline std::string _storeUrlIos;
    static inline std::string _storeUrlAndroid;
    static inline std::string _termsUrl;
    static inline std::string _applovinSdkKey;
};
