#include "platform/app/BrowserLauncher.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/log/Log.h"

namespace platform {

namespace {
bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Starts the opener detached: a child forks the opener and exits at once, so nothing is left to reap.
// The opener reports a failed exec through a pipe that a successful exec closes, so that a missing
// opener is known here. Gives the failure, or an empty text once the opener runs.
std::string launch(const std::string& program, const std::string& url) {
    std::string name = program;
    std::string argument = url;
    char* argv[] = {name.data(), argument.data(), nullptr};
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return "fork failed";
    }
    if (child == 0) {
        close(report[0]);
        if (fork() == 0) {
            execvp(name.data(), argv);
            const int error = errno;
            (void)!write(report[1], &error, sizeof error);
            _exit(127);
        }
        _exit(0);
    }
    close(report[1]);
    waitpid(child, nullptr, 0);
    int error = 0;
    ssize_t got = 0;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    if (got == static_cast<ssize_t>(sizeof error)) return program + " cannot be run: " + std::strerror(error);
    return {};
}

// The host of a link of scheme://authority/...: what stands between any user part and any port.
std::string_view hostOf(std::string_view url) {
    const std::size_t start = url.find("//") + 2;
    std::string_view authority = url.substr(start, url.find_first_of("/?#", start) - start);
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.starts_with('[')) return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}
}  // namespace

bool BrowserLauncher::isOpenable(const std::string& url) {
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) return false;
    if (hostOf(url).empty()) return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

bool BrowserLauncher::open(const std::string& url) {
    if (url.empty()) {
        log(LogLevel::Info, "no link to open");
        return false;
    }
    if (!isOpenable(url)) {
        log(LogLevel::Warning, "refused to open a link that is not http or https: " + url);
        return false;
    }
    log(LogLevel::Info, "open link: " + url);
    if (!_dryRun) {
        if (const std::string failure = launch(_program, url); !failure.empty()) {
            log(LogLevel::Error, "cannot open link: " + failure);
            return false;
        }
    }
    _opened.push_back(url);
    return true;
}

}  // namespace platform
