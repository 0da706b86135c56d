#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/LocalStore.h"

namespace platform {

// Gives the store of a name, the same object for every request during the run: file stores in a data
// directory, or memory stores for tests and headless runs that must not touch the user's data.
class LocalStoreProvider {
  public:
    static LocalStoreProvider inDirectory(std::filesystem::path directory);
    static LocalStoreProvider inMemory();
    // $XDG_DATA_HOME/monster-idle, else ~/.local/share/monster-idle.
    static std::filesystem::path defaultDirectory();
    // Store names are plain words of [a-z0-9_-], so that no name can reach outside the data directory.
    static bool isValidName(std::string_view name);

    // An invalid name is logged and gets a store that lives in memory only.
    LocalStore& store(const std::string& name);
    const std::optional<std::filesystem::path>& directory() const { return _directory; }

  private:
    explicit LocalStoreProvider(std::optional<std::filesystem::path> directory);

    std::optional<std::filesystem::path> _directory;
    std::map<std::string, std::unique_ptr<LocalStore>, std::less<>> _stores;
};

}  // namespace platform
