/*
 * Turns the settings file into a `Settings` object and copies its texts into `Const`. `load` reads
 * the whole file and leaves the rest to `parse`, which takes each key on its own, so one bad entry
 * costs only that value. The two video counts are not passed on by `apply` and stay with the
 * object.
 */
#include "Settings.h"

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Const.h"
#include "Logger.h"

namespace {

std::string readText(const nlohmann::json& document, const char* key, const std::string& source) {
    const auto found = document.find(key);
    if (found == document.end() || !found->is_string()) {
        Logger::warning(std::string("setting missing - ") + key + " in " + source);
        return {};
    }
    return found->get<std::string>();
}

int readCount(const nlohmann::json& document, const char* key, int fallback, const std::string& source) {
    const auto found = document.find(key);
    // The range is checked as a 64-bit number before narrowing to `int`. Zero is accepted; 5.5,
    // "5" and -1 fall back to the default.
    const bool usable = found != document.end() && found->is_number_integer() &&
                        found->get<std::int64_t>() >= 0 && found->get<std::int64_t>() <= 1'000'000;
    if (!usable) {
        Logger::warning(std::string("setting missing - ") + key + " in " + source);
        return fallback;
    }
    return found->get<int>();
}

}  // namespace

Settings Settings::load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Logger::error("settings not readable - " + path);
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str(), path);
}

Settings Settings::parse(const std::string& text, const std::string& source) {
    // With exceptions off, malformed text yields a discarded value, which is no object and so ends
    // in the same branch as a wrong top-level type.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        Logger::error("settings not a JSON object - " + source);
        return {};
    }
    Settings settings;
    settings.server = readText(document, "server", source);
    settings.storeUrlIos = readText(document, "store_url_ios", source);
    settings.storeUrlAndroid = readText(document, "store_url_android", source);
    settings.termsUrl = readText(document, "terms_url", source);
    settings.applovinSdkKey = readText(document, "applovin_sdk_key", source);
    settings.rewardedVideoAmount =
        readCount(document, "rewarded_video_amount", settings.rewardedVideoAmount, source);
    settings.rewardedVideoSeconds =
        readCount(document, "rewarded_video_seconds", settings.rewardedVideoSeconds, source);
    return settings;
}

void Settings::apply() const {
    // Works on a copy, as trailing slashes are stripped: "host//" becomes "host" before the path
    // is appended. An empty server leaves the address empty, not a bare path.
    std::string host = server;
    while (host.ends_with('/')) host.pop_back();
    Const::_apiUrl = host.empty() ? std::string() : host + Const::API_PATH;
    Const::_storeUrlIos = storeUrlIos;
    Const::_storeUrlAndroid = storeUrlAndroid;
    Const::_termsUrl = termsUrl;
    Const::_applovinSdkKey = applovinSdkKey;
}
