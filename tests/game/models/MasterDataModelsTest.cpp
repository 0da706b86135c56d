/*
 * Checks the master-data models by sending a JSON document through the same steps each time: read
 * parses and validates the text, commit fills the models, and the test queries them. Tests that
 * need special input edit a copy of the fixture first, or fill a single model by hand with
 * setDataList. Random draws are made repeatable by a scripted source, which has to be set on a
 * model before the draw.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/models/MasterDataFixture.h"
#include "models/MasterDataLoader.h"
#include "models/data/MasterDataParser.h"
#include "platform/time/ScriptedRandom.h"

namespace models {
namespace {

// The ten models filled from the fixture document, as the title tap fills them.
struct LoadedModels {
    SettingDataModel setting;
    MonsterDataModel monster;
    MonsterCommentDataModel monsterComment;
    PlayerDataModel player;
    PlayerMessageDataModel playerMessage;
    FieldDataModel field;
    AreaDataModel area;
    AreaMonsterDataModel areaMonster;
    StoryDataModel story;
    TutorialDataModel tutorial;
    data::AchievementTable achievement;

    // Dumps the document back to text so that parsing, number conversion and validation all run,
    // even for a document a test has edited in memory.
    explicit LoadedModels(const nlohmann::json& document = test::masterDataFixture()) {
        auto result = MasterDataLoader::read(document.dump());
        EXPECT_TRUE(result.ok()) << result.report();
        // EXPECT_TRUE only records the failure, so this return is what prevents reading a document
        // that is not there; the models then stay empty. A fatal ASSERT cannot be used in a
        // constructor, because it returns from the function with a value.
        if (!result.ok()) return;
        MasterDataLoader::commit(*result.document, {setting, monster, monsterComment, player, playerMessage,
                                                    field, area, areaMonster, story, tutorial});
        // Achievements are not among the ten models given to commit, so their table is moved out
        // of the result separately.
        achievement = std::move(result.document->achievement);
    }
};

// A random value that makes floor(n × u) land on `index`.
double pickIndex(int index, int n) {
    // Aims at the middle of a slot, away from rounding at its edges: index 1 of 2 gives 0.75, and
    // floor(2 × 0.75) is 1.
    return (index + 0.5) / n;
}

TEST(MasterDataModels, CommitFillsEveryModelFromTheDocument) {
    LoadedModels m;
    EXPECT_DOUBLE_EQ(m.setting.intervalNormal(), 20);
    EXPECT_DOUBLE_EQ(m.setting.ratioMonster(), 0.05);
    ASSERT_EQ(m.monster.list().size(), 7u);
    EXPECT_EQ(m.monster.list().front().id, "m1");
    const auto* m6 = m.monster.getDataById("m6");
    ASSERT_NE(m6, nullptr);
    EXPECT_EQ(m6->foot, (platform::Point{12, 24}));
    EXPECT_EQ(m6->capture, 0);
    EXPECT_EQ(m.monster.getDataById("missing"), nullptr);
    EXPECT_EQ(m.area.getDataById("a1")->coolTime, 60);
    EXPECT_EQ(m.area.getDataById("a2"), nullptr);
    EXPECT_EQ(m.field.getDataById("f2")->rarity4, 100);
    // The ending row has no closing key at all; a missing text reads as empty.
    EXPECT_EQ(m.story.getDataById("ending")->closing, "");
    EXPECT_EQ(m.story.list().size(), 3u);
    EXPECT_EQ(m.tutorial.getDataById("boss01_103")->value, "expedition000");
    ASSERT_EQ(m.achievement.at("capture").size(), 2u);
    // The id is made from the type and the value: "capture" and 50.
    EXPECT_EQ(m.achievement.at("capture")[1].id, "capture50");
    EXPECT_EQ(m.achievement.at("capture")[1].rewardType, "meat");
    EXPECT_EQ(m.achievement.at("capture")[1].secret, 1);
    EXPECT_TRUE(m.achievement.at("link").empty());
}

TEST(MasterDataModels, AnIntegerFieldCutsItsFractionTowardZero) {
    auto document = test::masterDataFixture();
    document["monster"][0]["hp"] = 10.9;
    document["monster"][0]["gold"] = 5.5;
    // A negative fraction tells truncation from floor, which would give -1 here.
    document["area"][0]["cost"] = -0.5;
    LoadedModels m(document);
    EXPECT_EQ(m.monster.getDataById("m1")->hp, 10);
    EXPECT_EQ(m.monster.getDataById("m1")->gold, 5);
    EXPECT_EQ(m.area.getDataById("a1")->cost, 0);
}

TEST(MasterDataModels, OnlyTheFirstCrLfOfATextBecomesLf) {
    LoadedModels m;
    EXPECT_EQ(m.monster.getDataById("m1")->message, "first\nsecond\r\nthird");
    const auto line = data::TutorialData::make("x", "", "a\r\nb\r\nc", "next", "y");
    EXPECT_EQ(line.message, "a\nb\r\nc");
}

TEST(MasterDataModels, ARepeatedKeyIsFoundAtItsLastRowAndListedTwice) {
    MonsterDataModel monsters;
    data::MonsterData first, second;
    first.id = second.id = "dup";
    first.name = "first";
    second.name = "second";
    monsters.setDataList({first, second});
    ASSERT_EQ(monsters.list().size(), 2u);
    EXPECT_EQ(monsters.list()[0].name, "first");
    EXPECT_EQ(monsters.getDataById("dup")->name, "second");
}

TEST(MasterDataModels, RarityDrawTakesOnlyMonstersTheLevelAdmits) {
    struct Case {
        int rarity, level;
        std::vector<std::string> candidates;  // in table order
    };
    // Level 0 lifts the level limit but not the 999 exclusion. Rarity 3 at level 1 is empty
    // because m5 needs level 2, and rarity 4 at level 9 leaves m6 alone because b1 needs 999.
    const std::vector<Case> cases = {
        {2, 3, {"m2"}},                                              // need level 4 waits, 999 never
        {2, 4, {"m2", "m3"}}, {2, 0, {"m2", "m3"}},                  // no level limit, still never 999
        {1, 1, {"m1"}},       {3, 1, {}},           {4, 9, {"m6"}},  // the boss (999) is never drawn
    };
    LoadedModels m;
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.candidates.size());
        if (n == 0) {
            EXPECT_EQ(m.monster.getRandomMonsterDataByRarity(c.rarity, c.level), nullptr)
                << c.rarity << "/" << c.level;
            continue;
        }
        for (int i = 0; i < n; ++i) {
            // The source lives for one pass of the loop, so it is set again before each draw.
            platform::ScriptedRandom random({pickIndex(i, n)});
            m.monster.setRandomSource(random);
            const auto* drawn = m.monster.getRandomMonsterDataByRarity(c.rarity, c.level);
            ASSERT_NE(drawn, nullptr);
            EXPECT_EQ(drawn->id, c.candidates[i]) << c.rarity << "/" << c.level << " #" << i;
        }
    }
}

TEST(MasterDataModels, WeightedPicksFollowTheRunningSumOfWeights) {
    LoadedModels m;
    // Weights 3 and 1 in file order: r = 0, 1, 2 give the first row, r = 3 the second.
    const std::vector<std::pair<int, std::string>> draws = {{0, "one"}, {1, "one"}, {2, "one"}, {3, "two"}};
    for (const auto& [r, expected] : draws) {
        // The weights total 4. For r = 3 the value is 0.875, 4 × 0.875 floors to 3, and that is
        // past the first row's sum of 3, so the second row wins.
        platform::ScriptedRandom random({pickIndex(r, 4)});
        m.monsterComment.setRandomSource(random);
        m.areaMonster.setRandomSource(random);
        ASSERT_NE(m.monsterComment.getRandomDataById("m1"), nullptr);
        EXPECT_EQ(m.monsterComment.getRandomDataById("m1")->comment, expected) << r;
        EXPECT_EQ(m.areaMonster.getRandomMonsterByArea("a1")->id, expected == "one" ? "m1" : "m2") << r;
    }
    EXPECT_EQ(m.monsterComment.getRandomDataById("m2"), nullptr);  // every line weighs 0
    EXPECT_EQ(m.monsterComment.getRandomDataById("m3"), nullptr);  // no line at all
    EXPECT_EQ(m.areaMonster.getRandomMonsterByArea("nowhere"), nullptr);
}

TEST(MasterDataModels, BookRestoreAndForceTotal) {
    LoadedModels m;
    m.monster.restore("m1", 0);
    EXPECT_EQ(m.monster.getDataById("m1")->count, 0);
    EXPECT_FALSE(m.monster.getDataById("m1")->unlock);
    m.monster.restore("m1", 5);
    m.monster.restore("m2", 2);
    m.monster.restore("unknown", 3);
    EXPECT_EQ(m.monster.getDataById("m1")->count, 5);
    EXPECT_TRUE(m.monster.getDataById("m1")->unlock);
    // Each monster adds its attack times its count: 3 × 5 for m1 and 4 × 2 for m2, 23 in all. The
    // unknown code adds nothing.
    EXPECT_EQ(m.monster.getMonsterForceTotal(), 3 * 5 + 4 * 2);
    // m3 has attack 5, so its product alone is about two and a half times INT64_MAX.
    m.monster.getDataById("m3")->count = INT64_MAX / 2;
    EXPECT_EQ(m.monster.getMonsterForceTotal(), INT64_MAX);  // saturates
}

TEST(MasterDataModels, LevelRowsAndIdleLines) {
    LoadedModels m;
    EXPECT_EQ(m.player.dataNum(), 2);
    EXPECT_EQ(m.player.getDataByLevel(2)->field, "f2");
    EXPECT_EQ(m.player.getDataByLevel(3), nullptr);  // wrapping the level is the player state's work
    // With two lines for level 2, 0.5 already gives index 1, and 0.99 gives floor(1.98) = 1, so
    // the draw stays inside the list.
    for (double u : {0.0, 0.5, 0.99}) {
        platform::ScriptedRandom random({u});
        m.playerMessage.setRandomSource(random);
        EXPECT_EQ(m.playerMessage.getRandomMessage(1), "only");
        EXPECT_EQ(m.playerMessage.getRandomMessage(2), u < 0.5 ? "x" : "y");
    }
    EXPECT_EQ(m.playerMessage.getRandomMessage(7), "");
}

TEST(MasterDataModels, FieldCaptureCounts) {
    LoadedModels m;
    auto* field = m.field.getDataById("f1");
    field->countDefeat();
    // Restoring zero must not wipe the defeat just counted, whereas restoring 12 below replaces
    // the count and does not add to it, or it would be 13.
    m.field.restore("f1", 0);
    EXPECT_EQ(field->numDefeated, 1);
    m.field.restore("f1", 12);
    EXPECT_EQ(field->numDefeated, 12);
    m.field.restore("gone", 3);  // a stored id the data no longer holds changes nothing
}

TEST(MasterDataModels, FigureAtlasesOfAScriptFamily) {
    LoadedModels m;
    // chara_101_00 becomes figure101. The family's faces are 101, 102, 101 and 101 again plus
    // empty ones, and each atlas is listed once.
    EXPECT_EQ(m.tutorial.getFigureTextureNameList("stage01"),
              (std::vector<std::string>{"figure101", "figure102"}));
    EXPECT_EQ(m.tutorial.getFigureTextureNameList("boss01"),
              (std::vector<std::string>{"figure101", "figure104"}));
    // The prologue has lines but no faces, while "nothing" matches no line; both give an empty
    // list.
    EXPECT_EQ(m.tutorial.getFigureTextureNameList("prologue"), std::vector<std::string>{});
    EXPECT_EQ(m.tutorial.getFigureTextureNameList("nothing"), std::vector<std::string>{});

    TutorialDataModel table;
    table.setDataList({data::TutorialData::make("boss01x", "chara_103_00", "", "complete", "v"),
                       data::TutorialData::make("boss010", "", "", "complete", "v"),
                       data::TutorialData::make("boss02_001", "chara_105_00", "", "complete", "v")});
    // Any id that merely begins with the prefix counts; an empty face adds nothing.
    EXPECT_EQ(table.getFigureTextureNameList("boss01"), std::vector<std::string>{"figure103"});
}

TEST(MasterDataModels, ScriptLineFaceTypeAndKind) {
    using data::TutorialData;
    using data::TutorialLineKind;
    EXPECT_EQ(TutorialData::make("a", "chara_101_00", "", "next", "b").faceType, "chara_101");
    EXPECT_FALSE(TutorialData::make("a", "", "", "next", "b").faceType.has_value());
    EXPECT_FALSE(TutorialData::make("a", "heroine", "", "next", "b").faceType.has_value());
    EXPECT_EQ(TutorialData::make("a", "", "se:se01_get:500", "next", "b").kind(), TutorialLineKind::Sound);
    // "base:" contains "se:", so the marker counts anywhere in the message, and sound wins over
    // area when both are present.
    EXPECT_EQ(TutorialData::make("a", "", "a base:area:x", "next", "b").kind(), TutorialLineKind::Sound);
    EXPECT_EQ(TutorialData::make("a", "", "area:event_1:1:2", "next", "b").kind(), TutorialLineKind::Area);
    EXPECT_EQ(TutorialData::make("a", "", "hello", "next", "b").kind(), TutorialLineKind::Display);
}

TEST(MasterDataModels, AMissingTableReadsAsEmpty) {
    auto document = test::masterDataFixture();
    document.erase("area_monster");
    data::MasterDataFaults faults;
    const auto parsed = data::MasterDataParser::parse(document.dump(), faults);
    // The parser does not count an absent table as a fault; refusing the document is left to the
    // validation inside read.
    EXPECT_TRUE(faults.empty());
    EXPECT_TRUE(parsed.areaMonster.empty());
    // The validator still refuses it: an expedition to the area would catch nothing.
    EXPECT_FALSE(MasterDataLoader::read(document.dump()).ok());
}

}  // namespace
}  // namespace models
