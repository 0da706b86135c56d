/*
 * Wraps the POSIX and filesystem calls that the stores and their commit rely on: durable writes,
 * directory syncs, whole-file reads, and the naming and clearing of temporary files. A temporary
 * name carries the id of the process that made it, and the clearing reads that id back to spare
 * files of running processes, so the two must agree on the format.
 */
#include "platform/store/StoreFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>

namespace platform {

namespace {

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        // A write may take only part of the text: if 6 of 10 bytes go, the next round sends the
        // last 4.
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Whether the process whose id begins `suffix` (up to a dot) still runs.
bool madeByALiveProcess(std::string_view suffix) {
    pid_t pid = 0;
    std::size_t digits = 0;
    for (; digits < suffix.size() && suffix[digits] != '.'; ++digits) {
        const char c = suffix[digits];
        // Testing before each step keeps pid in range: at most 100,000,000 before it, so at most
        // 1,000,000,009 after, which fits 32 bits.
        if (c < '0' || c > '9' || pid > 100'000'000) return false;
        pid = pid * 10 + (c - '0');
    }
    // Signal 0 only tests for existence, and EPERM means the process exists but belongs to another
    // user. An id of 0 is excluded because kill would take it as the caller's process group.
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

}  // namespace

bool StoreFiles::writeDurably(const std::filesystem::path& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    // close may change errno, so the error of a failed write or sync is kept for the caller's log
    // line. If only close fails, its own errno stands.
    const int savedErrno = errno;
    if (::close(fd) != 0 && written) return false;
    errno = savedErrno;
    return written;
}

void StoreFiles::syncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool StoreFiles::readRegularFile(const std::filesystem::path& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat info {};
    // Checks the opened descriptor, not the path, so a file swapped in after the caller's own
    // check is still caught.
    bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[65536];
    while (read) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            // An interrupted read leaves the flag true and is retried; another error makes it
            // false, which ends the loop and is the result.
            read = errno == EINTR;
            continue;
        }
        // Appends without clearing, so the caller passes an empty string.
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return read;
}

std::string StoreFiles::describe(std::filesystem::file_type type) {
    using std::filesystem::file_type;
    switch (type) {
        case file_type::directory:
            return "a directory";
        case file_type::symlink:
            return "a symbolic link";
        case file_type::fifo:
            return "a FIFO";
        case file_type::socket:
            return "a socket";
        case file_type::block:
        case file_type::character:
            return "a device";
        default:
            return "not a regular file";
    }
}

std::string StoreFiles::temporaryName(const std::string& prefix) {
    // A new name for every write, so that no record of an earlier write can ever name a later file.
    static std::uint64_t written = 0;
    // In process 4821, the prefix ".save.json.tmp-" first gives ".save.json.tmp-4821.1".
    return prefix + std::to_string(::getpid()) + "." + std::to_string(++written);
}

void StoreFiles::removeStaleTemporaryFiles(const std::filesystem::path& directory, std::string_view prefix) {
    constexpr std::string_view MARK = ".json.tmp-";
    std::error_code error;
    std::error_code removeError;
    for (std::filesystem::directory_iterator it(directory, error), last; !error && it != last;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        const auto mark = name.find(MARK);
        // The prefix "." covers the temporaries of every store and of the commit record; the
        // record itself lacks the mark and stays.
        if (name.starts_with(prefix) && name.starts_with('.') && mark != std::string::npos &&
            !madeByALiveProcess(std::string_view(name).substr(mark + MARK.size()))) {
            // Has its own error code, so a file that cannot be removed does not end the scan.
            std::filesystem::remove(it->path(), removeError);
        }
    }
}

}  // namespace platform
