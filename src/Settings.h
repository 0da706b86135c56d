#pragma once

#include <string>

// Settings of the build, read from the settings file shipped with the assets ("settings.json"; the
// command line may name another file): the game server, the store links, the terms page and the
// advertising key, and the reward and length of the stand-in rewarded video. `apply` hands the first
// ones to `Const`.
class Settings {
  public:
    std::string server;
    std::string storeUrlIos;
    std::string storeUrlAndroid;
    std::string termsUrl;
    std::string applovinSdkKey;
    // The stand-in rewarded video of machines without an advertising service.
    int rewardedVideoAmount = 1;
    int rewardedVideoSeconds = 5;

    // Reads the file; a missing or unreadable file, or a key that is missing or not a text, is logged
    // and leaves that value empty.
    static Settings load(const std::string& path);
    // Parses the JSON text of a settings file; `source` names it in the log.
    static Settings parse(const std::string& text, const std::string& source);

    void apply() const;
};
