#include "platform/store/StoreCommit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/loader/Json.h"
#include "platform/log/Log.h"
#include "platform/store/LocalStore.h"
#include "platform/store/LocalStoreProvider.h"
#include "platform/store/StoreFiles.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* RECORD_NAME = ".store-commit.json";

// Only a store's own temporary file may replace it: a record names plain files of the directory, a
// store "NAME.json" and a temporary ".NAME.json.tmp-...".
bool isStoreRename(const std::string& temporary, const std::string& target) {
    if (!target.ends_with(".json")) return false;
    const std::string_view name(target.data(), target.size() - 5);
    if (!LocalStoreProvider::isValidName(name)) return false;
    const std::string prefix = "." + target + ".tmp-";
    return temporary.starts_with(prefix) && temporary.size() > prefix.size() &&
           temporary.find('/') == std::string::npos;
}

}  // namespace

StoreCommit::StoreCommit(fs::path directory)
    : _directory(std::move(directory)), _record(_directory / RECORD_NAME) {}

void StoreCommit::recover() {
    std::error_code error;
    if (fs::exists(_record, error)) {
        std::string text;
        const auto parsed = StoreFiles::readRegularFile(_record, text)
                                ? parseJson(text)
                                : JsonParseResult{nullptr, "unreadable"};
        std::vector<Staged> files;
        bool valid = parsed.ok() && parsed.value.is_array();
        for (const auto& entry : valid ? parsed.value : nlohmann::json::array()) {
            valid = entry.is_array() && entry.size() == 2 && entry[0].is_string() && entry[1].is_string() &&
                    isStoreRename(entry[0].get<std::string>(), entry[1].get<std::string>());
            if (!valid) break;
            files.push_back(
                {_directory / entry[0].get<std::string>(), _directory / entry[1].get<std::string>()});
        }
        if (valid) {
            apply(files);
            log(LogLevel::Warning, "local stores: completed the save of a run that stopped during it");
        } else {
            log(LogLevel::Error, "local stores: the commit record " + _record.string() +
                                     " is damaged; every store keeps its previous data");
        }
        removeRecord();
    }
    // What a stopped process staged without recording it, and its unfinished records.
    StoreFiles::removeStaleTemporaryFiles(_directory, ".");
}

void StoreCommit::begin() {
    ++_depth;
}

bool StoreCommit::end() {
    if (_depth == 0) return true;
    if (_depth == 1) stageHeld();
    if (--_depth > 0) return true;
    if (_failed) {
        _failed = false;
        discardStaged();
        log(LogLevel::Error, "local stores: the save was not committed; every store keeps its previous data");
        return false;
    }
    if (_staged.empty()) return true;
    if (!writeRecord()) {
        log(LogLevel::Error, "local stores: could not write the commit record " + _record.string() + ": " +
                                 std::strerror(errno) + "; every store keeps its previous data");
        discardStaged();
        return false;
    }
    apply(_staged);
    _staged.clear();
    removeRecord();
    ++_committed;
    if (_committedListener) _committedListener();
    return true;
}

void StoreCommit::stage(const fs::path& temporary, const fs::path& target) {
    for (auto& staged : _staged) {
        if (staged.target != target) continue;
        // Flushed twice in one commit: the later file holds the store's data.
        ::remove(staged.temporary.c_str());
        staged.temporary = temporary;
        return;
    }
    _staged.push_back({temporary, target});
}

void StoreCommit::hold(LocalStore& store) {
    if (std::find(_held.begin(), _held.end(), &store) == _held.end()) _held.push_back(&store);
}

void StoreCommit::stageHeld() {
    // Taken first: a store that cannot be written drops the commit, and is not retried every frame.
    const std::vector<LocalStore*> held = std::move(_held);
    _held.clear();
    for (LocalStore* store : held) store->flush();
}

void StoreCommit::discardStaged() {
    for (const auto& staged : _staged) ::remove(staged.temporary.c_str());
    _staged.clear();
    ++_discards;
}

bool StoreCommit::writeRecord() const {
    auto files = nlohmann::json::array();
    for (const auto& staged : _staged)
        files.push_back({staged.temporary.filename().string(), staged.target.filename().string()});
    const fs::path temporary = _directory / StoreFiles::temporaryName(std::string(RECORD_NAME) + ".tmp-");
    if (!StoreFiles::writeDurably(temporary, files.dump()) ||
        std::rename(temporary.c_str(), _record.c_str()) != 0) {
        const int savedErrno = errno;
        ::remove(temporary.c_str());
        errno = savedErrno;
        return false;
    }
    // From here on the commit stands: a start after a kill completes it.
    StoreFiles::syncDirectory(_directory);
    return true;
}

void StoreCommit::apply(const std::vector<Staged>& files) const {
    std::error_code error;
    for (const auto& file : files) {
        // Renamed already when a stopped process had got that far.
        if (!fs::exists(file.temporary, error)) continue;
        if (std::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
            log(LogLevel::Error,
                "local stores: could not replace " + file.target.string() + ": " + std::strerror(errno));
        }
    }
    StoreFiles::syncDirectory(_directory);
}

// The record goes durably before any later write, so that it can never be applied twice.
void StoreCommit::removeRecord() const {
    std::error_code error;
    fs::remove(_record, error);
    StoreFiles::syncDirectory(_directory);
}

}  // namespace platform
