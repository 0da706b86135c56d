#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Debug, Info, Warning, Error, Fatal };

// "DEBUG", "INFO", "WARNING", "ERROR" or "FATAL".
std::string_view logLevelName(LogLevel level);

// Where platform messages go. By default "LEVEL: text" is printed to stderr; the game's logger installs
// itself here to keep the messages in its own log. Called on the main thread only.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void setLogSink(LogSink sink);

void log(LogLevel level, std::string_view text);

}  // namespace platform
