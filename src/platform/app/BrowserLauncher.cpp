#include "platform/app/BrowserLauncher.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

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

// Starts xdg-open detached: a child forks the opener and exits at once, so nothing is left to reap.
void launch(const std::string& url) {
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t child = fork();
    if (child < 0) {
        log(LogLevel::Error, "cannot open link: fork failed");
        return;
    }
    if (child == 0) {
        if (fork() == 0) {
            execvp(program, argv);
            _exit(127);
        }
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}
}  // namespace

bool BrowserLauncher::isOpenable(const std::string& url) {
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) return false;
    const std::size_t hostStart = url.find("//") + 2;
    if (hostStart >= url.size()) return false;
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
    _opened.push_back(url);
    log(LogLevel::Info, "open link: " + url);
    if (!_dryRun) launch(url);
    return true;
}

}  // namespace platform
