/*
 * Checks the built settings.json by reading it afresh and testing the form of its values, without
 * contacting any server. Presence and type are asserted before a value is converted, so a bad
 * entry ends the test with its key named in the trace.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/support/TestPaths.h"

namespace {

nlohmann::json readSettings() {
    std::ifstream in(testing_support::testAssetDir() + "/settings.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value, which the
    // caller's is_object check rejects.
    return nlohmann::json::parse(in, nullptr, false);
}

bool isWebLink(const std::string& s) {
    return s.rfind("https://", 0) == 0 || s.rfind("http://", 0) == 0;
}

TEST(SettingsAsset, HoldsTheServerLinksAdvertKeyAndVideoReward) {
    nlohmann::json settings = readSettings();
    ASSERT_TRUE(settings.is_object()) << "settings.json missing or not a JSON object";
    for (const char* key : {"server", "store_url_ios", "store_url_android", "terms_url"}) {
        SCOPED_TRACE(key);
        // The contains check must come first, because operator[] on this non-const object would
        // insert a null for an absent key.
        ASSERT_TRUE(settings.contains(key) && settings[key].is_string());
        EXPECT_TRUE(isWebLink(settings[key].get<std::string>()));
    }
    // One advertising key serves both platforms.
    ASSERT_TRUE(settings.contains("applovin_sdk_key") && settings["applovin_sdk_key"].is_string());
    const std::string sdkKey = settings["applovin_sdk_key"].get<std::string>();
    EXPECT_EQ(sdkKey.size(), 86u);
    EXPECT_EQ(sdkKey.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
    for (const char* key : {"rewarded_video_amount", "rewarded_video_seconds"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(settings.contains(key) && settings[key].is_number_integer());
        EXPECT_GT(settings[key].get<int>(), 0);
    }
}

}  // namespace
