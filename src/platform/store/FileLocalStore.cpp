/*
 * Reads a store's JSON object from its file on construction and writes it back on flush, either by
 * a rename of its own or through a shared commit. Loading looks at the path's type first and
 * renames a file it cannot use aside, so the store starts empty and the old bytes survive. With a
 * commit, a flush is held while none is open and staged while one is; the text last handed over
 * lets an unchanged flush skip the disk. Once a bad file could not be moved aside, flush and clear
 * leave the disk alone.
 */
#include "platform/store/FileLocalStore.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <string_view>

#include "platform/loader/Json.h"
#include "platform/log/Log.h"
#include "platform/store/StoreCommit.h"
#include "platform/store/StoreFiles.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::int64_t epochMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// The path is built from this->name() because the parameter has been moved into the base by then.
// _directory is declared before _path, so it is ready when _path is built from it.
FileLocalStore::FileLocalStore(fs::path directory, std::string name, StoreCommit* commit)
    : LocalStore(std::move(name)),
      _directory(std::move(directory)),
      _path(_directory / (this->name() + ".json")),
      _commit(commit) {
    removeStaleTemporaryFiles();
    load();
}

void FileLocalStore::load() {
    // The path's own type, a link not followed: only a regular file is ever opened, since opening a
    // FIFO would wait for a writer for ever.
    std::error_code error;
    const fs::file_type type = fs::symlink_status(_path, error).type();
    if (type == fs::file_type::not_found) {
        log(LogLevel::Warning, "local store " + name() + ": no saved data, starting empty");
        return;
    }
    // A status call that fails for some reason other than absence also ends here, described as
    // "not a regular file".
    if (type != fs::file_type::regular) return keepBadFile("is " + StoreFiles::describe(type));
    std::string text;
    if (!StoreFiles::readRegularFile(_path, text)) return keepBadFile("cannot be read");
    auto parsed = parseJson(text);
    if (!parsed.ok()) return keepBadFile("is not valid JSON (" + parsed.error + ")");
    if (!parsed.value.is_object()) return keepBadFile("is not a JSON object");
    _data = std::move(parsed.value);
    if (_commit) {
        // The loaded text counts as handed over, so a first flush of unchanged data writes
        // nothing. The comparison is by text: a file holding {"a": 1} differs from the compact
        // dump {"a":1} and is written once more.
        _handedOver = std::move(text);
        _handedOverDiscards = _commit->discards();
    }
}

void FileLocalStore::keepBadFile(const std::string& reason) {
    // The file is about to leave its place, so the next flush must write even if the data dumps to
    // the same text, as {} would.
    _handedOver.clear();
    std::error_code error;
    fs::path kept;
    // A rename replaces an existing target, so a free name is looked for: .bad-5000 first, then
    // .bad-5000-1 if that is taken within the same millisecond.
    for (int attempt = 0; attempt < 100; ++attempt) {
        kept = _path;
        kept += ".bad-" + std::to_string(epochMs()) + (attempt ? "-" + std::to_string(attempt) : "");
        if (fs::symlink_status(kept, error).type() == fs::file_type::not_found) break;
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
    if (fs::symlink_status(_path, error).type() != fs::file_type::not_found) return keepBadFile(reason);
    log(LogLevel::Warning, "local store " + name() + ": data " + reason + ", starting empty");
}

bool FileLocalStore::flush() {
    if (!_writable) {
        log(LogLevel::Error,
            "local store " + name() + ": not written, its unreadable file is still in place");
        return false;
    }
    // data() hands out a mutable reference, so a caller can turn the object into something else;
    // written out, it would be rejected as a bad file at the next load.
    if (!_data.is_object()) {
        log(LogLevel::Error, "local store " + name() + ": data is not an object, not written");
        return false;
    }
    if (_commit != nullptr && !_commit->isOpen()) {
        // True means accepted here, not written. The commit keeps a pointer to this store and
        // calls flush again when it ends, so the store must still exist then.
        _commit->hold(*this);
        return true;
    }
    // Invalid UTF-8 in a string is replaced by U+FFFD; the default handler would throw.
    std::string text = _data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // What the commit would write already stands, or is staged: nothing to write or sync.
    if (_commit && text == _handedOver && _handedOverDiscards == _commit->discards()) return true;
    std::error_code error;
    fs::create_directories(_directory, error);
    const fs::path temporary = _directory / StoreFiles::temporaryName(temporaryPrefix());
    if (StoreFiles::writeDurably(temporary, text)) {
        if (_commit) {
            _commit->stage(temporary, _path);
            _handedOver = std::move(text);
            // Pairs the text with the discard count. If this commit is dropped, the count goes
            // from, say, 2 to 3, the pair no longer matches, and the next flush writes the same
            // text again.
            _handedOverDiscards = _commit->discards();
            return true;
        }
        if (::rename(temporary.c_str(), _path.c_str()) == 0) {
            StoreFiles::syncDirectory(_directory);
            return true;
        }
    }
    log(LogLevel::Error,
        "local store " + name() + ": could not write " + _path.string() + ": " + std::strerror(errno));
    ::unlink(temporary.c_str());
    if (_commit) _commit->fail();
    return false;
}

void FileLocalStore::clear() {
    _data = nlohmann::json::object();
    // A dump of an object is at least {}, so it cannot equal the empty text and the next flush
    // writes.
    _handedOver.clear();
    if (!_writable) return;
    std::error_code error;
    fs::remove(_path, error);
    if (error) log(LogLevel::Error, "local store " + name() + ": could not remove " + _path.string());
}

// Temporary files left by a process that was killed in the middle of a flush.
void FileLocalStore::removeStaleTemporaryFiles() const {
    StoreFiles::removeStaleTemporaryFiles(_directory, temporaryPrefix());
}

// For a store "save" this gives ".save.json.tmp-". StoreCommit accepts a recorded rename only with
// this shape, and the stale-file scan looks for its ".json.tmp-" part, so all three must change
// together.
std::string FileLocalStore::temporaryPrefix() const {
    return "." + name() + ".json.tmp-";
}

}  // namespace platform
