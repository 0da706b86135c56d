#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace popup::book::views {

// A line of the book's rows in the game's font, made bold by drawing it twice, the second copy one
// pixel to the right. Takes no touches.
std::pair<std::shared_ptr<platform::TextField>, std::shared_ptr<platform::TextField>> addBoldText(
    platform::DisplayObjectContainer& layer, const std::string& text, float x, float y, float width,
    float height);

}  // namespace popup::book::views
