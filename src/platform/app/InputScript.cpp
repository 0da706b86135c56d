/*
 * Turns the text of a touch script into steps sorted by frame. load reads a regular file whole and
 * hands its text to parse, which goes line by line and gives up at the first line it cannot read,
 * so a caller gets either the complete script or nothing. The sorted order is what lets play walk
 * the steps with one forward index.
 */
#include "platform/app/InputScript.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

std::optional<InputScript> InputScript::parse(std::string_view text, std::string* error) {
    InputScript script;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream fields(line);
        std::string phase;
        Step step{};
        if (!(fields >> step.frame)) {
            // The failed read leaves the stream in a fail state; without clearing it the next read
            // would fail too, and a line such as "x began 1 2" would pass as blank.
            fields.clear();
            std::string rest;
            if (!(fields >> rest)) continue;  // blank or comment only
        } else if (fields >> phase >> step.point.x >> step.point.y) {
            std::string extra;
            bool known = phase == "began" || phase == "moved" || phase == "ended";
            // Anything after Y refuses the line, so "5 began 10 20 30" is an error.
            if (known && !(fields >> extra) && step.frame >= 1) {
                step.phase = phase == "began"   ? TouchPhase::Began
                             : phase == "moved" ? TouchPhase::Moved
                                                : TouchPhase::Ended;
                script._steps.push_back(step);
                continue;
            }
        }
        if (error)
            *error = "line " + std::to_string(number) +
                     ": expected FRAME PHASE X Y (FRAME from 1, PHASE began, moved or ended)";
        return std::nullopt;
    }
    // Stable, so that touches of the same frame keep their file order.
    std::stable_sort(script._steps.begin(), script._steps.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string* error) {
    // A directory opens as a stream too, and reads as an empty script.
    std::error_code notRegular;
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, notRegular)) file.open(path);
    if (!file.is_open()) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << file.rdbuf();
    std::string problem;
    auto script = parse(text.str(), &problem);
    if (!script && error) *error = path + ", " + problem;
    return script;
}

}  // namespace platform
