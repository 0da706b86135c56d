/*
 * Turns the build's two path macros into strings for tests.
 */
#include "game/support/TestPaths.h"

namespace testing_support {

std::string testAssetDir() {
    return GAME_TEST_ASSET_DIR;
}

std::string sourceDir() {
    return GAME_SOURCE_DIR;
}

}  // namespace testing_support
