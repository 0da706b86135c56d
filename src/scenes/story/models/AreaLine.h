#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace scenes::story::models {

// A script's area line, "area:<region>:<fade-out ms>:<fade-in ms>": the picture of the atlas
// "background_event" that replaces the story field, and the fades around the change.
struct AreaLine {
    static constexpr std::int64_t DEFAULT_FADE_OUT_MS = 500;
    static constexpr std::int64_t DEFAULT_FADE_IN_MS = 1000;

    std::string region;
    std::int64_t fadeOutMs = DEFAULT_FADE_OUT_MS;
    std::int64_t fadeInMs = DEFAULT_FADE_IN_MS;

    // Fields are trimmed; a time is read from its leading digits ("1000\r" is 1000, no digits is 0);
    // a missing time takes its default; fields after the fourth are not read.
    static AreaLine parse(std::string_view message);
    static std::int64_t leadingMilliseconds(std::string_view field);
};

}  // namespace scenes::story::models
