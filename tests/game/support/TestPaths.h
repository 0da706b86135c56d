#pragma once

#include <string>

namespace testing_support {

// The built asset folder and the source tree. They reach the tests through one compiled file, so that
// the build folder's path is part of no other test's compile line.
std::string testAssetDir();
std::string sourceDir();

}  // namespace testing_support
