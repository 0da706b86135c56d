#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "models/MasterDataLoader.h"

namespace {

std::string shippedDocument() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets-src/data/master.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedMasterData, PassesTheValidator) {
    const auto result = models::MasterDataLoader::read(shippedDocument());
    EXPECT_TRUE(result.ok()) << result.report();
}

}  // namespace
