/*
 * Checks that JSON settings reach the static values of Const through parse or load and then apply,
 * and that bad input is logged rather than thrown. Const and the Logger's list outlive a single
 * call, so results carry over from one step to the next.
 */
#include <gtest/gtest.h>

#include "Const.h"
#include "Logger.h"
#include "Settings.h"

namespace {

TEST(Settings, FillsTheServerAddressLinksAndKeyOfConst) {
    Settings::parse(R"({"server": "https://game.example/", "store_url_ios": "https://i.example",
                        "store_url_android": "https://a.example", "terms_url": "https://t.example",
                        "applovin_sdk_key": "abc-_"})",
                    "test")
        .apply();
    EXPECT_EQ(Const::API_URL(), "https://game.example/kiv3om/json_v0.5.93.php");
    EXPECT_EQ(Const::STORE_URL_IOS(), "https://i.example");
    EXPECT_EQ(Const::STORE_URL_ANDROID(), "https://a.example");
    EXPECT_EQ(Const::TERMS_URL(), "https://t.example");
    EXPECT_EQ(Const::APPLOVIN_SDK_KEY_IOS(), "abc-_");
    EXPECT_EQ(Const::APPLOVIN_SDK_KEY_ANDROID(), "abc-_");
}

TEST(Settings, BrokenFilesAndWrongKeysAreLoggedAndLeaveValuesEmpty) {
    // The checks below index the log from its start, so it has to be empty here: the failed load
    // adds entry 0 and the missing server entry 1.
    Logger::clearLogs();
    Settings::load("/nonexistent/settings.json").apply();
    EXPECT_EQ(Const::API_URL(), "");
    EXPECT_EQ(Logger::logs().back(), "ERROR: settings not readable - /nonexistent/settings.json");

    // A number where a string belongs counts as a missing setting, and the other keys are still
    // read.
    const Settings partial = Settings::parse(R"({"server": 7, "terms_url": "https://t.example"})", "s.json");
    EXPECT_EQ(partial.server, "");
    EXPECT_EQ(partial.termsUrl, "https://t.example");
    EXPECT_EQ(Logger::logs()[1], "WARNING: setting missing - server in s.json");

    EXPECT_EQ(Settings::parse("{not json", "bad.json").termsUrl, "");
    EXPECT_EQ(Logger::logs().back(), "ERROR: settings not a JSON object - bad.json");
}

}  // namespace
