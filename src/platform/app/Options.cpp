/*
 * Reads the command line through one table, whose rows hold an option's name, argument, help text
 * and a function that checks and stores the value. parse looks each argument up there and stops at
 * the first problem, returning a message in place of the options. usage prints the same table, so
 * a row added to it is both accepted and listed. An option given twice keeps its last value.
 */
#include "platform/app/Options.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

namespace platform {

namespace {
// Takes the text only when from_chars uses up all of it, so "12px", " 12", "+12" and an empty text
// give nothing, as does a number out of range for Int. With an unsigned Int a minus sign is
// refused too.
template <class Int>
std::optional<Int> parseInt(std::string_view text) {
    Int value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The largest displays made: 8K in either orientation, a side of at most 8192 pixels.
constexpr int MAX_SCREEN_SIDE = 8192;
// This is 33,177,600 pixels; the side limit alone would let 8192x8192, about 67 million, through.
constexpr std::int64_t MAX_SCREEN_PIXELS = std::int64_t{7680} * 4320;

// Splits at the first x, so "750x1334x2" fails because "1334x2" is not a whole number.
std::optional<Options::Size> parseSize(std::string_view text) {
    auto x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    auto w = parseInt<int>(text.substr(0, x)), h = parseInt<int>(text.substr(x + 1));
    if (!w || !h || *w <= 0 || *h <= 0 || *w > MAX_SCREEN_SIDE || *h > MAX_SCREEN_SIDE) return std::nullopt;
    // At the full width of 8192, a height of 4050 gives exactly the limit and passes, while 4051
    // is refused.
    if (std::int64_t{*w} * *h > MAX_SCREEN_PIXELS) return std::nullopt;
    return Options::Size{*w, *h};
}

// One row of the option table; a null `argument` makes parse refuse a value and usage print the
// name alone.
struct Spec {
    const char* name;
    const char* argument;  // null for a switch
    const char* help;
    // Stores the value; returns an error message, or an empty text when it is valid.
    std::function<std::string(Options&, const std::string&)> apply;
};

// Refuses an empty value, as in `--os=`, so a text option that is set holds at least one
// character.
std::string setText(std::optional<std::string>& field, const std::string& value) {
    if (value.empty()) return "must not be empty";
    field = value;
    return {};
}

// Built on the first call and kept for the rest of the run, so parse can point at its rows. The
// order of the rows is the order of the help lines.
const std::vector<Spec>& specs() {
    static const std::vector<Spec> all = {
        {"--os", "STR", "operating-system string the game sees (e.g. \"Windows 10\")",
         [](Options& o, const std::string& v) { return setText(o.os, v); }},
        {"--manufacturer", "STR", "manufacturer string the game sees (e.g. Android)",
         [](Options& o, const std::string& v) { return setText(o.manufacturer, v); }},
        {"--app-id", "STR", "application id",
         [](Options& o, const std::string& v) { return setText(o.applicationId, v); }},
        {"--screen", "WxH", "device screen size in pixels (e.g. 750x1334)",
         [](Options& o, const std::string& v) -> std::string {
             o.screen = parseSize(v);
             return o.screen
                        ? ""
                        : "expects WIDTHxHEIGHT with positive whole numbers, e.g. 750x1334, each at most "
                          "8192 and together no more pixels than 7680x4320";
         }},
        {"--headless", nullptr, "no window and no audio device; time advances 1/60 s per frame",
         [](Options& o, const std::string&) {
             o.headless = true;
             return std::string();
         }},
        {"--frames", "N", "run N frames, then close as a window close does (exit status 0)",
         [](Options& o, const std::string& v) -> std::string {
             o.frames = parseInt<std::int64_t>(v);
             // A negative count is already stored when it is refused, but parse then returns the
             // message instead of the options, so its caller does not receive it.
             return o.frames && *o.frames >= 0 ? "" : "expects a whole number of frames, 0 or more";
         }},
        {"--screenshot", "FILE", "write a PNG of the last frame, at the device size",
         [](Options& o, const std::string& v) { return setText(o.screenshot, v); }},
        {"--data-dir", "DIR", "folder of the local stores",
         [](Options& o, const std::string& v) { return setText(o.dataDir, v); }},
        {"--seed", "N", "fixed random seed",
         [](Options& o, const std::string& v) -> std::string {
             o.seed = parseInt<std::uint64_t>(v);
             return o.seed ? "" : "expects a whole number, 0 or more";
         }},
        {"--input", "FILE",
         "timed touches, one per line: FRAME PHASE X Y (PHASE began|moved|ended, X Y in design pixels, # "
         "comments; frames count from 1)",
         [](Options& o, const std::string& v) { return setText(o.input, v); }},
        {"--assets", "DIR", "folder of the built assets",
         [](Options& o, const std::string& v) { return setText(o.assets, v); }},
        {"--settings", "FILE", "settings file of the build (server host, links, keys)",
         [](Options& o, const std::string& v) { return setText(o.settings, v); }},
        {"--stats", nullptr, "show frames per second and draw calls (F3 toggles)",
         [](Options& o, const std::string&) {
             o.stats = true;
             return std::string();
         }},
        {"--help", nullptr, "print this help",
         [](Options& o, const std::string&) {
             o.help = true;
             return std::string();
         }},
    };
    return all;
}
}  // namespace

std::variant<Options, std::string> Options::parse(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Splits `--seed=5` into name and value; only the first '=' counts, so `--os=a=b` gives
        // the value "a=b".
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        const Spec* spec = nullptr;
        for (const Spec& s : specs()) {
            if (name == s.name) spec = &s;
        }
        if (!spec) return "unknown option '" + args[i] + "' (see --help)";
        if (spec->argument && !inlineValue) {
            if (i + 1 >= args.size()) return name + " needs a value: " + name + " " + spec->argument;
            // The next argument is the value whatever it looks like: `--os --help` stores "--help"
            // as the text. The increment keeps the loop from reading it again as an option.
            value = args[++i];
        } else if (!spec->argument && inlineValue) {
            return name + " takes no value";
        }
        if (std::string problem = spec->apply(options, value); !problem.empty()) {
            return "invalid value '" + value + "' for " + name + ": " + problem;
        }
    }
    return options;
}

std::variant<Options, std::string> Options::parse(int argc, const char* const* argv) {
    // With an argc of 0 there is no program name to skip, and the range is empty.
    return parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

std::string Options::usage(const std::string& program) {
    std::string text = "Usage: " + program + " [options]\n\nOptions:\n";
    for (const Spec& s : specs()) {
        std::string left = std::string("  ") + s.name + (s.argument ? std::string(" ") + s.argument : "");
        // Pads the left column so that the help texts line up. The check matters because resize
        // would cut a longer entry off at 24 characters.
        if (left.size() < 24) left.resize(24, ' ');
        text += left + " " + s.help + "\n";
    }
    return text;
}

}  // namespace platform
