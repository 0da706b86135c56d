#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/LocalStore.h"

namespace platform {

class StoreCommit;

// Gives the store of a name, the same object for every request during the run: file stores in a data
// directory, or memory stores for tests and headless runs that must not touch the user's data.
class LocalStoreProvider {
  public:
    // Completes a save that a stopped run had committed (see `beginCommit`) before any store opens.
    static LocalStoreProvider inDirectory(std::filesystem::path directory);
    static LocalStoreProvider inMemory();
    // $XDG_DATA_HOME/monster-idle, else ~/.local/share/monster-idle.
    static std::filesystem::path defaultDirectory();
    // Store names are plain words of [a-z0-9_-], so that no name can reach outside the data directory.
    static bool isValidName(std::string_view name);

    LocalStoreProvider(LocalStoreProvider&&) noexcept;
    LocalStoreProvider& operator=(LocalStoreProvider&&) noexcept;
    ~LocalStoreProvider();

    // An invalid name is logged and gets a store that lives in memory only.
    LocalStore& store(const std::string& name);

    // The stores flushed from `beginCommit` to `endCommit` take effect together: after a kill at any
    // moment the next start finds all of them as they were or all as written. A commit begun inside
    // another joins it. False when nothing could be committed (logged; every store keeps its data).
    // A file store flushed outside a commit is held and written, as it stands then, by the next commit.
    void beginCommit();
    bool endCommit();
    bool hasHeldWrites() const;
    // Commits that reached the disk in this run; the listener hears each one as soon as it stands.
    std::uint64_t commitCount() const;
    void setCommittedListener(std::function<void()> listener);
    const std::optional<std::filesystem::path>& directory() const { return _directory; }

  private:
    explicit LocalStoreProvider(std::optional<std::filesystem::path> directory);

    std::optional<std::filesystem::path> _directory;
    std::unique_ptr<StoreCommit> _commit;
    std::map<std::string, std::unique_ptr<LocalStore>, std::less<>> _stores;
};

}  // namespace platform
