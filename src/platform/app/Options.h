#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The command line of the program.
struct Options {
    struct Size {
        int width = 0;
        int height = 0;
    };

    std::optional<std::string> os;             // --os STR
    std::optional<std::string> manufacturer;   // --manufacturer STR
    std::optional<std::string> applicationId;  // --app-id STR
    std::optional<Size> screen;                // --screen WxH
    bool headless = false;                     // --headless
    std::optional<std::int64_t> frames;        // --frames N
    std::optional<std::string> screenshot;     // --screenshot FILE
    std::optional<std::string> dataDir;        // --data-dir DIR
    std::optional<std::uint64_t> seed;         // --seed N
    std::optional<std::string> input;          // --input FILE
    std::optional<std::string> assets;         // --assets DIR
    std::optional<std::string> settings;       // --settings FILE
    bool stats = false;                        // --stats
    bool help = false;                         // --help

    // The options of `args` (without the program name), or a message saying what is wrong.
    static std::variant<Options, std::string> parse(const std::vector<std::string>& args);
    static std::variant<Options, std::string> parse(int argc, const char* const* argv);
    // The text --help prints.
    static std::string usage(const std::string& program);
};

}  // namespace platform
