/*
 * Builds one line per message, prints it and then keeps it; with verbose off it does neither.
 */
#include "Logger.h"

#include <cstdio>

#include "IllegalOperationError.h"

Logger::Logger() {
    throw IllegalOperationError("Logger is static class");
}

void Logger::write(std::string_view level, std::string_view data) {
    if (!_verbose) return;
    std::string line;
    // The 2 is the length of ": ".
    line.reserve(level.size() + 2 + data.size());
    line.append(level).append(": ").append(data);
    std::fprintf(stderr, "%s\n", line.c_str());
    _logs.push_back(std::move(line));
}
