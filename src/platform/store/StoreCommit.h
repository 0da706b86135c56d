#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class LocalStore;

// Makes the flushes of several file stores of one directory take effect together, so that a process
// killed at any moment leaves either every store as it was or every store as written. Between `begin`
// and `end`, a store writes and syncs its temporary file and stages it here; `end` then writes a commit
// record naming every staged file, renames them over their stores and removes the record. A start that
// finds a record completes its renames (every file it names was whole before it was written); files
// staged without a record are left to the stores, which remove them as stale. A store flushed outside
// a commit is held and written with the next one, so that no store ever reaches the disk on its own.
class StoreCommit {
  public:
    explicit StoreCommit(std::filesystem::path directory);

    // Completes the commit that a stopped process had recorded; run before any store of the directory
    // is opened.
    void recover();

    // Begins (or, inside one already open, joins) a commit.
    void begin();
    // Ends the outermost commit: commits what was staged, or, after a failed write, nothing at all.
    // False when nothing could be committed.
    bool end();
    bool isOpen() const { return _depth > 0; }
    // Commits that reached the disk in this run, and commits dropped (their staged files discarded).
    std::uint64_t committed() const { return _committed; }
    std::uint64_t discards() const { return _discards; }
    // Called each time a commit has reached the disk.
    void setCommittedListener(std::function<void()> listener) { _committedListener = std::move(listener); }

    // The synced temporary file that is to replace `target` at the commit.
    void stage(const std::filesystem::path& temporary, const std::filesystem::path& target);
    // A store of the commit could not be written: the commit is dropped whole.
    void fail() { _failed = true; }

    // A store flushed while no commit is open: the next commit writes it as it stands then.
    void hold(LocalStore& store);
    bool hasHeld() const { return !_held.empty(); }

  private:
    struct Staged {
        std::filesystem::path temporary;
        std::filesystem::path target;
    };
    void discardStaged();
    bool writeRecord() const;
    void apply(const std::vector<Staged>& files) const;
    void removeRecord() const;
    // Flushes the held stores into the commit that is ending.
    void stageHeld();

    std::filesystem::path _directory;
    std::filesystem::path _record;
    int _depth = 0;
    bool _failed = false;
    std::uint64_t _committed = 0;
    std::uint64_t _discards = 0;
    std::function<void()> _committedListener;
    std::vector<Staged> _staged;
    std::vector<LocalStore*> _held;
};

}  // namespace platform
