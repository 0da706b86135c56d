/*
 * Logs the reason first, then calls the handler if one is installed.
 */
#include "StartupFailure.h"

#include "Logger.h"

void StartupFailure::report(const std::string& reason) {
    Logger::fatal(reason);
    if (_handler) _handler(reason);
}
