#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/store/LocalStore.h"

namespace platform {

class StoreCommit;

// A store kept in the file NAME.json of a data directory. Opening reads it; a file that is missing,
// unreadable or not a JSON object gives an empty store with a WARNING, and a bad file is kept beside it
// as NAME.json.bad-<epoch ms> so that the next flush never overwrites it. A flush writes a temporary
// file in the same directory, syncs it and renames it over the old one, so a crash at any moment leaves
// either the old or the new data, never a torn file.
class FileLocalStore final : public LocalStore {
  public:
    // The name must be a valid store name (see LocalStoreProvider). With a `commit`, a flush stages its
    // synced file there while it is open, and is held for the next one while it is not.
    FileLocalStore(std::filesystem::path directory, std::string name, StoreCommit* commit = nullptr);

    bool flush() override;
    void clear() override;
    void setAside(const std::string& reason) override;

    const std::filesystem::path& path() const { return _path; }

  private:
    void load();
    void keepBadFile(const std::string& reason);
    void removeStaleTemporaryFiles() const;
    std::string temporaryPrefix() const;

    std::filesystem::path _directory;
    std::filesystem::path _path;
    StoreCommit* _commit;
    bool _writable = true;
    // The text last read from the file or staged in a commit, while no commit has been dropped since:
    // a flush of the same text writes nothing.
    std::string _handedOver;
    std::uint64_t _handedOverDiscards = 0;
};

}  // namespace platform
