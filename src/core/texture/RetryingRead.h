#pragma once

#include <functional>
#include <string>

namespace core::texture {

// Reads one asset file, logging "load complete - NAME" or "load failed - NAME" for each attempt, and
// tries again after a failure until `attempts` reads have failed; then `failed` runs once.
// `Content` is std::string (read as text) or std::vector<std::uint8_t> (read as binary).
template <class Content>
void readWithRetries(const std::string& path, const std::string& name, int attempts,
                     std::function<void(Content)> loaded, std::function<void()> failed);

}  // namespace core::texture
