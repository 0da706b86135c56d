#pragma once
#include <filesystem>
#include <string>

#include "Recipe.h"

namespace artgen {

// The look of a speaker (hair, eyes, outfit, ...) from speakers.txt; an unknown speaker gets a
// look derived from its number.
Params speakerLook(const std::filesystem::path& artDir, const std::string& speaker);

}  // namespace artgen
