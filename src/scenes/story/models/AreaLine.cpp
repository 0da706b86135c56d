/*
 * Splits an area line at its colons and turns the fields into a region and two fade times. Odd
 * input raises no error: it ends as a default, a zero or the largest time.
 */
#include "scenes/story/models/AreaLine.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "common/util/ColonFields.h"

namespace scenes::story::models {

namespace {

// The result points into the caller's text and must not outlive it, which is why parse() copies
// the region into a string. A field of blanks alone gives an empty view.
std::string_view trimmed(std::string_view field) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = field.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // For " ab\r" the first kept index is 1 and the last is 2, so the length is 2 - 1 + 1 = 2.
    return field.substr(first, field.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::int64_t AreaLine::leadingMilliseconds(std::string_view field) {
    field = trimmed(field);
    if (!field.empty() && field.front() == '-') return 0;  // a negative time is no wait at all
    std::int64_t value = 0;
    // Stops at the first character that is not a digit, so "12x" gives 12; with no digit at the
    // front it reports an error, which becomes 0 below.
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error == std::errc::result_out_of_range) return std::numeric_limits<std::int64_t>::max();
    return error == std::errc{} ? std::max<std::int64_t>(value, 0) : 0;
}

AreaLine AreaLine::parse(std::string_view message) {
    const auto fields = common::util::splitAtColons(message);
    AreaLine line;
    // The first field is skipped unchecked. "area:castle:200" sets the region and a fade-out of
    // 200 and leaves the fade-in at 1000; a time field that is present but blank gives 0, not the
    // default.
    if (fields.size() > 1) line.region = std::string(trimmed(fields[1]));
    if (fields.size() > 2) line.fadeOutMs = leadingMilliseconds(fields[2]);
    if (fields.size() > 3) line.fadeInMs = leadingMilliseconds(fields[3]);
    return line;
}

}  // namespace scenes::story::models
