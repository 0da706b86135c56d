#pragma once

#include <cstdint>
#include <string>

namespace scenes::home::views {

// "使用可能まであと mm:ss" for a wait of whole seconds; the minutes keep their last two digits only.
std::string waitLine(std::int64_t seconds);

}  // namespace scenes::home::views
