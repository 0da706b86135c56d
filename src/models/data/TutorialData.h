#pragma once

#include <optional>
#include <string>

#include "models/data/TutorialLineKind.h"

namespace models::data {

// One line of a script or caption chain. Lines chain by `value` while `action` is "next"; a
// "complete" line ends the script and marks `value` complete.
struct TutorialData {
    static constexpr const char* ACTION_NEXT = "next";
    static constexpr const char* ACTION_COMPLETE = "complete";

    std::string id;
    std::string face;  // speaker's figure region, "" for none
    std::string message;
    std::string action;
    std::string value;
    std::optional<std::string> faceType;  // face up to its last "_"; none without one

    // Builds a line as the table holds it: the message's first CR LF becomes LF, the face type is derived.
    static TutorialData make(std::string id, std::string face, std::string message, std::string action,
                             std::string value);

    TutorialLineKind kind() const;
    bool isNext() const { return action == ACTION_NEXT; }
    bool isComplete() const { return action == ACTION_COMPLETE; }
};

}  // namespace models::data
