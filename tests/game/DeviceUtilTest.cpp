/*
 * Checks how the device strings sort a device into phone, Android and pad, and which store address
 * follows from that. A case applies the settings, sets the strings and only then calls
 * Vars::choose(), which picks from both. The strings are static state, so they are put back after
 * each case.
 */
#include <gtest/gtest.h>

#include "Const.h"
#include "DeviceUtil.h"
#include "IllegalOperationError.h"
#include "Settings.h"
#include "Vars.h"

namespace {

struct Device {
    const char* os;
    const char* manufacturer;
    // The expected answers; a pad counts as a smart phone as well, as the iPad case shows.
    bool smartPhone, android, pad;
    const char* storeUrl;
};

// GoogleTest finds this by its name and uses it to show the case in its output instead of the
// struct's raw bytes.
void PrintTo(const Device& d, std::ostream* os) {
    *os << d.os << " / " << d.manufacturer;
}

// Restores the default device strings after each case.
class DeviceUtilCases : public testing::TestWithParam<Device> {
  protected:
    void TearDown() override { DeviceUtil::setDeviceStrings("Linux", "Linux"); }
};

TEST_P(DeviceUtilCases, ClassifiesTheDeviceAndPicksItsPlatformSettings) {
    const Device& d = GetParam();
    Settings settings;
    settings.storeUrlIos = "https://ios.example/app";
    settings.storeUrlAndroid = "https://android.example/app";
    settings.applovinSdkKey = "key";
    settings.apply();
    DeviceUtil::setDeviceStrings(d.os, d.manufacturer);
    EXPECT_EQ(DeviceUtil::isSmartPhone(), d.smartPhone);
    EXPECT_EQ(DeviceUtil::isAndroid(), d.android);
    EXPECT_EQ(DeviceUtil::isPad(), d.pad);
    Vars::choose();
    EXPECT_EQ(Vars::STORE_URL, d.storeUrl);
    EXPECT_EQ(Vars::APPLOVIN_SDK_KEY, "key");
}

// Plain Linux is a smart phone but not Android, so it gets the iOS address, as the desktop systems
// do.
INSTANTIATE_TEST_SUITE_P(
    Systems, DeviceUtilCases,
    testing::Values(Device{"Linux 6.1", "Linux", true, false, false, "https://ios.example/app"},
                    Device{"iPhone OS 9.3", "iOS", true, false, false, "https://ios.example/app"},
                    Device{"iPad OS 9.3", "iOS", true, false, true, "https://ios.example/app"},
                    Device{"Linux 3.4.0", "Android Linux", true, true, false, "https://android.example/app"},
                    Device{"Windows 10", "Adobe Windows", false, false, false, "https://ios.example/app"},
                    Device{"Mac OS 10.12", "Adobe Macintosh", false, false, false,
                           "https://ios.example/app"}));

TEST(StaticClasses, RefuseToBeConstructed) {
    EXPECT_THROW(Const(), IllegalOperationError);
    EXPECT_THROW(Vars(), IllegalOperationError);
    EXPECT_THROW(DeviceUtil(), IllegalOperationError);
}

}  // namespace
