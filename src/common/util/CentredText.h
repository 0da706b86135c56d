#pragma once

#include <memory>
#include <string>

namespace platform {
class TextField;
}

namespace common::util {

// The game's font, drawn at its own size.
inline constexpr const char* GAME_FONT = "DotGothic24";

// White text in the game's font, centred both ways in a width x height box whose centre is the field's
// pivot, so that it is placed by its centre. Takes no touches.
std::shared_ptr<platform::TextField> centredText(const std::string& text, float width, float height);

}  // namespace common::util
