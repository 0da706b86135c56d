#pragma once

#include <string>
#include <vector>

namespace platform {

// Opens web pages in the system browser. Only http and https links with a host are opened; the link is
// handed to xdg-open as one argument of its own (fork and exec, never a shell).
class BrowserLauncher {
  public:
    // Whether `url` is an http or https link with a host and without blanks or control characters.
    static bool isOpenable(const std::string& url);
    // Opens the link (or, when `dryRun`, only logs it); refused links and an opener that cannot be run
    // are logged. Returns whether it was handed on.
    bool open(const std::string& url);
    void setDryRun(bool dryRun) { _dryRun = dryRun; }
    // The program that opens links (xdg-open unless a test says otherwise).
    void setProgram(std::string program) { _program = std::move(program); }
    // The links handed on so far, in order.
    const std::vector<std::string>& opened() const { return _opened; }

  private:
    bool _dryRun = false;
    std::string _program = "xdg-open";
    std::vector<std::string> _opened;
};

}  // namespace platform
