#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// File operations of the file stores: durable writes and renames, whole-file reads, and the temporary
// files that a killed process leaves behind.
class StoreFiles {
  public:
    StoreFiles() = delete;

    // Writes `text` as the whole of `path` and syncs it to the disk; false (errno set) on failure.
    static bool writeDurably(const std::filesystem::path& path, std::string_view text);
    // Makes the renames and removals in `directory` durable.
    static void syncDirectory(const std::filesystem::path& directory);
    // The whole of a regular file; false for a directory, a link or anything else that cannot be read as
    // one (opened without waiting, so that a FIFO put there in the meantime cannot hold the caller).
    static bool readRegularFile(const std::filesystem::path& path, std::string& text);
    // What a path that is not a regular file is, for a log line: "a FIFO", "a symbolic link", ...
    static std::string describe(std::filesystem::file_type type);
    // A name for a temporary file: `prefix`, this process's id, a dot and a number new to the process.
    static std::string temporaryName(const std::string& prefix);
    // Removes the temporary files of stores (".NAME.json.tmp-" + a process id + ...) that begin with
    // `prefix` and were left by a process that no longer runs.
    static void removeStaleTemporaryFiles(const std::filesystem::path& directory, std::string_view prefix);
};

}  // namespace platform
