/*
 * Creates a store on the first request for its name and hands back the same object afterwards,
 * backed by a file when a directory was given and by memory otherwise. With a directory it also
 * owns one commit, which is recovered before a store can open and is shared by the file stores.
 * Without one, the commit calls do nothing or give a neutral answer.
 */
#include "platform/store/LocalStoreProvider.h"

#include <cstdlib>

#include "platform/log/Log.h"
#include "platform/store/FileLocalStore.h"
#include "platform/store/MemoryLocalStore.h"
#include "platform/store/StoreCommit.h"

namespace platform {

namespace {
constexpr std::size_t MAX_NAME_LENGTH = 64;
constexpr const char* APPLICATION_FOLDER = "monster-idle";
}  // namespace

LocalStoreProvider::LocalStoreProvider(std::optional<std::filesystem::path> directory)
    : _directory(std::move(directory)) {
    if (!_directory) return;
    // Held by pointer, so its address survives a move of the provider and the pointers kept by the
    // file stores stay valid.
    _commit = std::make_unique<StoreCommit>(*_directory);
    _commit->recover();
}

// Defaulted here because the header only declares StoreCommit, and destroying the unique_ptr needs
// the complete type.
LocalStoreProvider::LocalStoreProvider(LocalStoreProvider&&) noexcept = default;
LocalStoreProvider& LocalStoreProvider::operator=(LocalStoreProvider&&) noexcept = default;
LocalStoreProvider::~LocalStoreProvider() = default;

LocalStoreProvider LocalStoreProvider::inDirectory(std::filesystem::path directory) {
    return LocalStoreProvider(std::move(directory));
}

LocalStoreProvider LocalStoreProvider::inMemory() {
    return LocalStoreProvider(std::nullopt);
}

std::filesystem::path LocalStoreProvider::defaultDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An empty or relative value is passed over, as neither is an absolute path.
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / APPLICATION_FOLDER;
    }
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / APPLICATION_FOLDER;
    return std::filesystem::current_path() / (std::string(APPLICATION_FOLDER) + "-data");
}

bool LocalStoreProvider::isValidName(std::string_view name) {
    if (name.empty() || name.size() > MAX_NAME_LENGTH) return false;
    for (char c : name) {
        // Without a dot or a slash, names such as "../x" fail.
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

LocalStore& LocalStoreProvider::store(const std::string& name) {
    if (auto found = _stores.find(name); found != _stores.end()) return *found->second;
    std::unique_ptr<LocalStore> made;
    if (!isValidName(name)) {
        log(LogLevel::Error, "local store name \"" + name + "\" is not a plain word; kept in memory only");
        // The memory store is entered in the map too, so a bad name is logged on its first request
        // only.
        made = std::make_unique<MemoryLocalStore>(name);
    } else if (_directory) {
        made = std::make_unique<FileLocalStore>(*_directory, name, _commit.get());
    } else {
        made = std::make_unique<MemoryLocalStore>(name);
    }
    // The map holds pointers, so this reference stays valid as more stores are added.
    return *_stores.emplace(name, std::move(made)).first->second;
}

void LocalStoreProvider::beginCommit() {
    if (_commit) _commit->begin();
}

bool LocalStoreProvider::endCommit() {
    return _commit ? _commit->end() : true;
}

bool LocalStoreProvider::hasHeldWrites() const {
    return _commit && _commit->hasHeld();
}

std::uint64_t LocalStoreProvider::commitCount() const {
    return _commit ? _commit->committed() : 0;
}

void LocalStoreProvider::setCommittedListener(std::function<void()> listener) {
    if (_commit) _commit->setCommittedListener(std::move(listener));
}

}  // namespace platform
