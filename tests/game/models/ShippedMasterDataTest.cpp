/*
 * Checks the master data that ships with the game: that it passes the validator, offers enough
 * content, carries the talks of both evolutions and keeps its texts within their boxes.
 * shippedDocument reads the file as text, and shipped parses it once for the tests that inspect
 * the content, while the validator tests read the text again themselves. measure and expectFits
 * turn a text into a width and a line count and compare them with its box.
 */
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/support/TestPaths.h"
#include "models/MasterDataLoader.h"

namespace models {
namespace {

// Binary mode keeps the bytes as they are, without newline translation on Windows.
std::string shippedDocument() {
    std::ifstream in(testing_support::sourceDir() + "/assets-src/data/master.json", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The result is read on the first call and lives until the program ends, so the reference stays
// valid. It needs a document that the validator accepts.
const data::MasterDataDocument& shipped() {
    static const auto result = MasterDataLoader::read(shippedDocument());
    return *result.document;
}

// Width of the widest line in full-width characters (ASCII counts half) and the number of lines.
struct TextSize {
    double width = 0;
    int lines = 1;
};

// Tells UTF-8 bytes apart by their high bits. "Aあ\nい" gives 0.5 + 1 on the first line and 1 on the
// second, so a width of 1.5 and 2 lines. An empty text is one line of width 0.
TextSize measure(const std::string& text) {
    TextSize size;
    double line = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // char may be signed; without the cast the bytes of a multi-byte character would be
        // negative and count as ASCII.
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++size.lines;
            line = 0;
        } else if (byte < 0x80) {
            line += 0.5;
        } else if ((byte & 0xC0) != 0x80) {
            line += 1;  // the lead byte of a multi-byte character
        }
        // Updated after each byte, so the last line counts without a newline at its end.
        size.width = std::max(size.width, line);
    }
    return size;
}

void expectFits(const std::string& where, const std::string& text, double width, int lines) {
    const auto size = measure(text);
    EXPECT_LE(size.width, width) << where << ": \"" << text << "\" is too wide";
    EXPECT_LE(size.lines, lines) << where << ": \"" << text << "\" has too many lines";
}

TEST(ShippedMasterData, PassesTheValidator) {
    const auto result = MasterDataLoader::read(shippedDocument());
    ASSERT_TRUE(result.ok()) << result.report();
}

TEST(ShippedMasterData, HoldsTheContentTheGameOffers) {
    const auto& doc = shipped();
    int regular = 0;
    std::map<int, int> perAttribute, perRarity;
    std::map<std::string, int> comments;
    for (const auto& c : doc.monsterComment) ++comments[c.id];
    for (const auto& m : doc.monster) {
        // Monsters that are never drawn do not count towards the variety, but they still need
        // their two to four comments.
        if (m.needLevel != MonsterDataModel::NEVER_DRAWN) {
            ++regular;
            ++perAttribute[m.attr];
            ++perRarity[m.rarity];
        }
        // operator[] yields 0 for a monster without comments, so it fails here too.
        EXPECT_GE(comments[m.id], 2) << m.id;
        EXPECT_LE(comments[m.id], 4) << m.id;
    }
    EXPECT_GE(regular, 60);
    EXPECT_EQ(perAttribute.size(), 6u);
    EXPECT_EQ(perRarity.size(), 4u);
    EXPECT_GE(doc.area.size(), 6u);
    for (std::size_t i = 1; i < doc.area.size(); ++i)
        EXPECT_GT(doc.area[i].needLevel, doc.area[i - 1].needLevel);
    std::map<int, int> idleLines;
    for (const auto& line : doc.playerMessage) ++idleLines[line.level];
    for (const auto& player : doc.player) EXPECT_GE(idleLines[player.level], 2) << "level " << player.level;
    EXPECT_EQ(doc.achievement.size(), 9u);
    for (const auto& [ladder, rows] : doc.achievement) EXPECT_GE(rows.size(), 3u) << ladder;
}

// No shipped story starts the evolution scene; a caller's story row of each evolving cage, naming the
// shipped talks, must pass the validator, which walks each talk to the id the scene waits for.
TEST(ShippedMasterData, HoldsBothEvolutionsTalksForACallersStory) {
    auto document = nlohmann::json::parse(shippedDocument());
    // A std::string and not a char pointer, so that + joins the texts.
    for (const std::string cage : {"cage01", "cage02"}) {
        document["story"].push_back({{"code", "evolve_" + cage},
                                     {"name", "E"},
                                     {"level", 0},
                                     {"boss", cage},
                                     {"area", "area01"},
                                     {"opening", cage + "_101"},
                                     {"closing", cage + "_201"}});
    }
    const auto result = MasterDataLoader::read(document.dump());
    ASSERT_TRUE(result.ok()) << result.report();
}

// Texts must fit the boxes that show them: the font is 24 px, so a box of w px holds w / 24 characters.
TEST(ShippedMasterData, TextsFitTheirBoxes) {
    const auto& doc = shipped();
    for (const auto& m : doc.monster) {
        expectFits(m.id + " name", m.name, 12, 1);
        expectFits(m.id + " message", m.message, 22, 3);
    }
    for (const auto& c : doc.monsterComment) expectFits(c.id + " comment", c.comment, 12, 1);
    for (const auto& a : doc.area) {
        expectFits(a.id + " name", a.name, 16, 1);
        expectFits(a.id + " description", a.description, 16, 1);
    }
    for (const auto& f : doc.field) expectFits(f.id + " name", f.name, 10, 1);
    for (const auto& s : doc.story) expectFits(s.id + " name", s.name, 14, 1);
    for (const auto& p : doc.playerMessage) expectFits("idle line", p.message, 12, 2);
    for (const auto& line : doc.tutorial) {
        // Sound and area lines are commands, not text for a box.
        if (line.kind() != data::TutorialLineKind::Display) continue;
        // Captions are known by their id and get a larger box: 25 characters are 600 px, against
        // 552 px for 23.
        const bool caption = line.id.starts_with("prologue") || line.id.starts_with("interlude") ||
                             line.id.starts_with("epilogue");
        expectFits(line.id, line.message, caption ? 25 : 23, caption ? 4 : 3);
    }
    for (const auto& [ladder, rows] : doc.achievement)
        for (const auto& a : rows) expectFits(a.id + " name", a.name, 12, 1);
}

}  // namespace
}  // namespace models
