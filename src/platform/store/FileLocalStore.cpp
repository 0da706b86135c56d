#include "platform/store/FileLocalStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string_view>

#include "platform/loader/Json.h"
#include "platform/log/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::int64_t epochMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable.
void syncDirectory(const fs::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The whole of a regular file; false for a directory or anything else that cannot be read as one.
bool readFile(const fs::path& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    bool read = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[65536];
    while (read) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            read = errno == EINTR;
            continue;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return read;
}

bool processIsAlive(std::string_view pidText) {
    pid_t pid = 0;
    for (char c : pidText) {
        if (c < '0' || c > '9' || pid > 100'000'000) return false;
        pid = pid * 10 + (c - '0');
    }
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

}  // namespace

FileLocalStore::FileLocalStore(fs::path directory, std::string name)
    : LocalStore(std::move(name)),
      _directory(std::move(directory)),
      _path(_directory / (this->name() + ".json")) {
    removeStaleTemporaryFiles();
    load();
}

void FileLocalStore::load() {
    std::error_code error;
    if (!fs::exists(_path, error)) {
        log(LogLevel::Warning, "local store " + name() + ": no saved data, starting empty");
        return;
    }
    std::string text;
    if (!readFile(_path, text)) return keepBadFile("cannot be read");
    auto parsed = parseJson(text);
    if (!parsed.ok()) return keepBadFile("is not valid JSON (" + parsed.error + ")");
    if (!parsed.value.is_object()) return keepBadFile("is not a JSON object");
    _data = std::move(parsed.value);
}

void FileLocalStore::keepBadFile(const std::string& reason) {
    std::error_code error;
    fs::path kept;
    for (int attempt = 0; attempt < 100; ++attempt) {
        kept = _path;
        kept += ".bad-" + std::to_string(epochMs()) + (attempt ? "-" + std::to_string(attempt) : "");
        if (!fs::exists(kept, error)) break;
    }
    fs::rename(_path, kept, error);
    if (error) {
        // Writing now would destroy the only copy: this store stays in memory for the run.
        _writable = false;
        log(LogLevel::Error, "local store " + name() + ": saved data " + reason +
                                 " and could not be kept aside (" + error.message() +
                                 "); it will not be written this run");
        return;
    }
    log(LogLevel::Warning, "local store " + name() + ": saved data " + reason + "; kept as " +
                               kept.filename().string() + ", starting empty");
}

void FileLocalStore::setAside(const std::string& reason) {
    _data = nlohmann::json::object();
    std::error_code error;
    if (fs::exists(_path, error)) return keepBadFile(reason);
    log(LogLevel::Warning, "local store " + name() + ": data " + reason + ", starting empty");
}

bool FileLocalStore::flush() {
    if (!_writable) {
        log(LogLevel::Error,
            "local store " + name() + ": not written, its unreadable file is still in place");
        return false;
    }
    if (!_data.is_object()) {
        log(LogLevel::Error, "local store " + name() + ": data is not an object, not written");
        return false;
    }
    std::error_code error;
    fs::create_directories(_directory, error);
    const fs::path temporary = _directory / (temporaryPrefix() + std::to_string(::getpid()));
    const std::string text = _data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = fd >= 0 && writeAll(fd, text) && ::fsync(fd) == 0;
    const int savedErrno = errno;
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (written && ::rename(temporary.c_str(), _path.c_str()) == 0) {
        syncDirectory(_directory);
        return true;
    }
    log(LogLevel::Error, "local store " + name() + ": could not write " + _path.string() + ": " +
                             std::strerror(written ? errno : savedErrno));
    ::unlink(temporary.c_str());
    return false;
}

void FileLocalStore::clear() {
    _data = nlohmann::json::object();
    if (!_writable) return;
    std::error_code error;
    fs::remove(_path, error);
    if (error) log(LogLevel::Error, "local store " + name() + ": could not remove " + _path.string());
}

// Temporary files left by a process that was killed in the middle of a flush.
void FileLocalStore::removeStaleTemporaryFiles() const {
    std::error_code error;
    const std::string prefix = temporaryPrefix();
    std::error_code removeError;
    for (fs::directory_iterator it(_directory, error), end; !error && it != end; it.increment(error)) {
        const std::string fileName = it->path().filename().string();
        if (fileName.starts_with(prefix) &&
            !processIsAlive(std::string_view(fileName).substr(prefix.size()))) {
            fs::remove(it->path(), removeError);
        }
    }
}

std::string FileLocalStore::temporaryPrefix() const {
    return "." + name() + ".json.tmp-";
}

}  // namespace platform
