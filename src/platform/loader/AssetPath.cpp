/*
 * Joins an asset path to the root after checks on its text alone; the disk is not consulted, so a
 * missing file still resolves.
 */
#include "platform/loader/AssetPath.h"

namespace platform {

std::optional<std::filesystem::path> resolveAssetPath(const std::filesystem::path& root,
                                                      std::string_view path, std::string& whyNot) {
    const std::filesystem::path relative(path);
    if (path.empty()) {
        whyNot = "empty asset path";
        return std::nullopt;
    }
    if (relative.is_absolute() || relative.has_root_name()) {
        whyNot = "asset path \"" + std::string(path) + "\" is absolute";
        return std::nullopt;
    }
    // Whole components are compared: "a/../b" is refused although it would stay inside, while
    // "a..b/c" passes.
    for (const auto& part : relative) {
        if (part == "..") {
            whyNot = "asset path \"" + std::string(path) + "\" leaves the asset folder";
            return std::nullopt;
        }
    }
    return root / relative;
}

}  // namespace platform
