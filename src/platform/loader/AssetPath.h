#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file of an asset path under the asset root, or none (with the reason) for a path that is empty,
// absolute or climbs out with "..".
std::optional<std::filesystem::path> resolveAssetPath(const std::filesystem::path& root,
                                                      std::string_view path, std::string& whyNot);

}  // namespace platform
