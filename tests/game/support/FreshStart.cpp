#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "DeviceUtil.h"
#include "Logger.h"
#include "Settings.h"
#include "Vars.h"
#include "core/texture/BitmapFontFactory.h"
#include "core/texture/TextureFactory.h"
#include "game/support/FakeAssets.h"
#include "game/support/TestPaths.h"
#include "platform/display/DeferredRelease.h"

namespace testing_support {

namespace {

// The ids of the files with that extension in a folder of the built assets.
std::set<std::string> builtIds(const std::string& folder, const std::string& extension) {
    std::set<std::string> ids;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(testAssetDir()) / folder, error)) {
        if (entry.path().extension() == extension) ids.insert(entry.path().stem().string());
    }
    return ids;
}

// Atlases, fonts, log lines, the device strings and the build's settings live for the whole process in
// the game. Each test starts as if the process were new: whatever an earlier test loaded, began to load,
// logged or set is gone.
class FreshStart final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        static const std::set<std::string> builtAtlases = builtIds("", ".atf");
        static const std::set<std::string> builtFonts = builtIds("fonts", ".fnt");
        platform::DeferredRelease::drain();
        for (const auto& id : builtAtlases) core::texture::TextureFactory::getInstance(id).dispose();
        for (const auto& id : FakeAssets::atlasesServed())
            core::texture::TextureFactory::getInstance(id).dispose();
        for (const auto& id : builtFonts) core::texture::BitmapFontFactory::getInstance(id).dispose();
        for (const auto& id : FakeAssets::fontsServed())
            core::texture::BitmapFontFactory::getInstance(id).dispose();
        DeviceUtil::setDeviceStrings("Linux", "Linux");
        Settings{}.apply();
        Vars::STORE_URL.clear();
        Vars::APPLOVIN_SDK_KEY.clear();
        Logger::setVerbose(true);
        Logger::clearLogs();
    }
};

[[maybe_unused]] const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return true;
}();

}  // namespace

}  // namespace testing_support
