#pragma once

#include <string>

#include "platform/text/TextField.h"

namespace popup::config::views {

// The white caption over a row of the config window, in a box `width` wide and 30 tall whose text sits
// on its bottom-left corner; the bottom lies 10 px above `originY`, the row's top.
platform::TextFieldPtr rowLabel(const std::string& text, float width, float x, float originY);

}  // namespace popup::config::views
