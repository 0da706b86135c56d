/*
 * Builds script lines with their derived face type and classifies them by the markers in their
 * message.
 */
#include "models/data/TutorialData.h"

#include "models/data/LineBreaks.h"

namespace models::data {

TutorialData TutorialData::make(std::string id, std::string face, std::string message, std::string action,
                                std::string value) {
    TutorialData line;
    line.id = std::move(id);
    line.face = std::move(face);
    line.message = firstCrLfToLf(std::move(message));
    line.action = std::move(action);
    line.value = std::move(value);
    // "chara_101_smile" gives the face type "chara_101"; a face without "_" leaves it unset.
    const auto last = line.face.rfind('_');
    if (last != std::string::npos) line.faceType = line.face.substr(0, last);
    return line;
}

TutorialLineKind TutorialData::kind() const {
    // Markers count anywhere in the message, and "se:" wins when both occur.
    if (message.find("se:") != std::string::npos) return TutorialLineKind::Sound;
    if (message.find("area:") != std::string::npos) return TutorialLineKind::Area;
    return TutorialLineKind::Display;
}

}  // namespace models::data
