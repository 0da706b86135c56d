/*
 * Feeds script lines of the form "area:region:out:in" to the parser and compares the region and
 * the two fade times in milliseconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scenes/story/models/AreaLine.h"

namespace {

using scenes::story::models::AreaLine;

TEST(AreaLine, ReadsTheRegionAndTheFadesWithTheirDefaults) {
    struct Row {
        std::string message;
        std::string region;
        std::int64_t fadeOut, fadeIn;
    };
    // A fade that is absent takes its default, 500 out and 1000 in, but one that is present and
    // empty or not a number becomes 0. Fractions are cut (250.9 gives 250), negatives become 0,
    // surrounding white space is dropped and further fields are ignored.
    const std::vector<Row> rows = {
        {"area:event_10800", "event_10800", 500, 1000},
        {"area:event_10800:300", "event_10800", 300, 1000},
        {"area:event_10800:300:200:99", "event_10800", 300, 200},
        {"area:event_10800:soon:200", "event_10800", 0, 200},
        {"area: event_10800 :1000\r:1500\r\n", "event_10800", 1000, 1500},
        {"area:event_10800:250.9:-40", "event_10800", 250, 0},
        {"area:event_10800::", "event_10800", 0, 0},
        {"area", "", 500, 1000},
        {"area::800:1200", "", 800, 1200},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message);
        const AreaLine line = AreaLine::parse(row.message);
        EXPECT_EQ(line.region, row.region);
        EXPECT_EQ(line.fadeOutMs, row.fadeOut);
        EXPECT_EQ(line.fadeInMs, row.fadeIn);
    }
}

}  // namespace
