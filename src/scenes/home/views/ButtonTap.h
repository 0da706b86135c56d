#pragma once

#include <functional>

namespace platform {
class DisplayObject;
}

namespace scenes::home::views {

// Calls `tapped` for every touch that ends on the button while it takes touches.
void onButtonTap(platform::DisplayObject& button, std::function<void()> tapped);

}  // namespace scenes::home::views
