/*
 * Collects atlas names from the lines under an id prefix, remembering the face types already met.
 */
#include "models/TutorialDataModel.h"

#include <algorithm>

namespace models {

std::vector<std::string> TutorialDataModel::getFigureTextureNameList(const std::string& prefix) const {
    std::vector<std::string> atlases;
    std::vector<std::string> seen;
    for (const auto& line : _table.rows()) {
        if (line.id.rfind(prefix, 0) != 0 || !line.faceType) continue;
        const std::string& type = *line.faceType;
        if (std::find(seen.begin(), seen.end(), type) != seen.end()) continue;
        seen.push_back(type);
        // A type shorter than three characters is taken whole; subtracting 3 from its unsigned
        // size would wrap and make substr() throw.
        atlases.push_back("figure" + type.substr(type.size() < 3 ? 0 : type.size() - 3));
    }
    return atlases;
}

}  // namespace models
