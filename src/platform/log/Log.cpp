/*
 * Sends each message through one process-wide sink, which prints to stderr until another is
 * installed.
 */
#include "platform/log/Log.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {
void printToStderr(LogLevel level, std::string_view text) {
    const std::string_view name = logLevelName(level);
    // A string_view need not end in a null character, so the lengths are passed as precisions.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(text.size()), text.data());
}

// Built on first use, so logging works even from the constructors of other static objects.
LogSink& sink() {
    static LogSink current = printToStderr;
    return current;
}
}  // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "DEBUG";
        case LogLevel::Info:
            return "INFO";
        case LogLevel::Warning:
            return "WARNING";
        case LogLevel::Error:
            return "ERROR";
        case LogLevel::Fatal:
            return "FATAL";
    }
    return "INFO";
}

void setLogSink(LogSink newSink) {
    // An empty function brings the default back; calling an empty std::function would throw.
    sink() = newSink ? std::move(newSink) : LogSink(printToStderr);
}

void log(LogLevel level, std::string_view text) {
    sink()(level, text);
}

}  // namespace platform
