/*
 * Checks the form and order of the lines the logger keeps.
 */
#include <gtest/gtest.h>

#include "IllegalOperationError.h"
#include "Logger.h"

TEST(Logger, KeepsEveryLineAsLevelColonTextInCallOrder) {
    Logger::clearLogs();
    Logger::info("load complete - common.atf");
    Logger::debug("a");
    Logger::warning("b");
    Logger::error("c");
    Logger::fatal("d");
    EXPECT_EQ(Logger::logs(), (std::vector<std::string>{"INFO: load complete - common.atf", "DEBUG: a",
                                                        "WARNING: b", "ERROR: c", "FATAL: d"}));
    // With verbose off the line is not kept, so the count stays at 5; the switch is static and is
    // turned back on for later tests.
    Logger::setVerbose(false);
    Logger::info("hidden");
    Logger::setVerbose(true);
    EXPECT_EQ(Logger::logs().size(), 5u);
    EXPECT_THROW(Logger(), IllegalOperationError);
}
