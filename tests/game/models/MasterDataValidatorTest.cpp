/*
 * Breaks a valid master data document in one way at a time and checks that the loader refuses it
 * with a message naming the fault. The table FAULTS pairs each change with a part of the expected
 * report, and one test walks it: fresh fixture, change, dump to text, MasterDataLoader::read. The
 * other tests check that the fixture and an added evolution story pass, that text holding no JSON
 * object is refused, and that a failed read yields no document. Changes to script lines go through
 * line(), which finds a row by its id.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/models/MasterDataFixture.h"
#include "models/MasterDataLoader.h"

namespace models {
namespace {

using Json = nlohmann::json;

// Returns a reference into the document, so assigning through it changes the row in place. It
// lasts only until the tutorial array grows, because push_back may move the rows; cases that need
// withEvolution therefore call it first and search its result.
Json& line(Json& document, const std::string& id) {
    for (auto& row : document["tutorial"])
        if (row["id"] == id) return row;
    // A mistyped id throws, so that a case cannot run on with an unchanged document. GoogleTest by
    // default reports the exception as a failure, which also ends the loop over the remaining
    // faults.
    throw std::runtime_error("fixture has no line " + id);
}

// Adds a story of the evolution scene with its two talks to the fixture.
Json& withEvolution(Json& document) {
    // The boss names a cage, not a monster. Opening and closing name the first lines of the two
    // talks added below, so story and talks belong together: a story naming a line that does not
    // exist is a fault of its own.
    document["story"].push_back({{"code", "ev1"},
                                 {"name", "Ev"},
                                 {"level", 0},
                                 {"boss", "cage01"},
                                 {"area", "a1"},
                                 {"opening", "cage01_101"},
                                 {"closing", "cage01_201"}});
    // The columns are id, face, message, action and value. cage01_101 leads to cage01_102, which
    // completes cage01_000; cage01_201 leads to cage01_202, which completes cage01_001. The last
    // line has an empty face, which must be accepted too.
    const char* talk[][5] = {{"cage01_101", "heroine01", "h", "next", "cage01_102"},
                             {"cage01_102", "cage01", "c", "complete", "cage01_000"},
                             {"cage01_201", "mint01", "m", "next", "cage01_202"},
                             {"cage01_202", "", "x", "complete", "cage01_001"}};
    for (const auto& l : talk)
        document["tutorial"].push_back(
            {{"id", l[0]}, {"face", l[1]}, {"message", l[2]}, {"action", l[3]}, {"value", l[4]}});
    // This is the caller's document and not a copy, so withEvolution(d)["story"].back() is the
    // story just added.
    return document;
}

// One way to break the document and the text that must then turn up in the report. The name is
// printed when the case fails.
struct FaultCase {
    const char* name;
    // Works on a fixture of its own, so a change may erase whole tables without touching the next
    // case.
    std::function<void(Json&)> mutate;
    // Reports number rows from 1 while the changes index from 0, so d["monster"][1] appears as
    // "monster row 2 (m2)".
    const char* expected;  // a part of the fault's description
};

// A change may break further rules besides the one it is named for; the test looks for the one
// message given. The foot cases use 1e300, which is a valid double in the JSON text but becomes
// inf in the narrower real it is read into, so it is refused after the conversion and not by the
// parser.
const std::vector<FaultCase> FAULTS = {
    // Shape and types.
    {"setting missing", [](Json& d) { d.erase("setting"); }, "setting: is missing"},
    {"achievement missing", [](Json& d) { d.erase("achievement"); }, "achievement: is missing"},
    {"table not an array", [](Json& d) { d["field"] = Json::object(); }, "field: must be an array of rows"},
    {"row not an object", [](Json& d) { d["area_monster"].push_back(3); },
     "area_monster row 3: a row must be a JSON object"},
    {"required field missing", [](Json& d) { d["monster"][0].erase("message"); },
     "monster row 1 (m1), field message: is missing"},
    {"field of the wrong type", [](Json& d) { d["monster"][1]["rarity"] = "2"; },
     "monster row 2 (m2), field rarity: must be a whole number"},
    {"setting value missing", [](Json& d) { d["setting"].erase("repop"); },
     "setting, field repop: is missing"},
    {"unknown ladder", [](Json& d) { d["achievement"]["capure"] = Json::array(); },
     "unknown ladder \"capure\""},
    // Keys and ranges.
    {"repeated key", [](Json& d) { d["monster"].push_back(d["monster"][0]); },
     "monster row 8 (m1), field code: repeats the key of row 1"},
    {"rarity out of range", [](Json& d) { d["monster"][0]["rarity"] = 5; },
     "field rarity: must be from 1 to 4, not 5"},
    {"capture above 100", [](Json& d) { d["monster"][0]["capture"] = 150; },
     "field capture: must be from 0 to 100"},
    {"a foot beyond the reals of a picture", [](Json& d) { d["monster"][0]["foot_x"] = 1e300; },
     "monster row 1 (m1), field foot_x: must be a finite number, not inf"},
    {"a foot below them", [](Json& d) { d["monster"][0]["foot_y"] = -1e300; },
     "field foot_y: must be a finite number, not -inf"},
    {"book place taken twice", [](Json& d) { d["monster"][1]["book"] = 1; }, "takes the book place of row 1"},
    {"negative weight", [](Json& d) { d["monster_comment"][0]["appearance"] = -1; },
     "field appearance: must be at least 0"},
    {"level gap", [](Json& d) { d["player"][1]["level"] = 3; },
     "player row 2 (level 3), field level: must be from 1 to 2"},
    {"level repeated", [](Json& d) { d["player"][1]["level"] = 1; }, "repeats an earlier level row"},
    {"level past two digits",
     [](Json& d) {
         // The fixture has two player rows, so 98 copies give 100 rows with levels 1 to 100 and no
         // gap. Level 100 is then within the number of rows, and the limit of two digits is what
         // refuses it. With just two rows, the case "level gap" above is held to 1 to 2 instead.
         for (int level = 3; level <= 100; ++level) {
             d["player"].push_back(d["player"][1]);
             // The copy still carries level 2 and would count as a repeated level if it were not
             // renumbered.
             d["player"].back()["level"] = level;
         }
     },
     "player row 100 (level 100), field level: must be from 1 to 99, not 100"},
    {"story level past two digits", [](Json& d) { d["story"][1]["level"] = 100; },
     "story row 2 (s1), field level: must be from 1 to 99, not 100"},
    {"field music that is no sound", [](Json& d) { d["field"][0]["bgm"] = "bgm005_tessarwind"; },
     "field row 1 (f1), field bgm: plays \"bgm005\", which is no sound of the game"},
    {"unknown cage", [](Json& d) { d["player"][0]["cage"] = "cage9"; },
     "field cage: must be cage01, cage02 or cage03"},
    // References.
    {"player field", [](Json& d) { d["player"][0]["field"] = "f9"; }, "field field: names no field \"f9\""},
    {"player story", [](Json& d) { d["player"][0]["story"] = "s9"; }, "field story: names no story \"s9\""},
    {"player story is a frame story", [](Json& d) { d["player"][0]["story"] = "ending"; },
     "must name a boss story"},
    {"story boss", [](Json& d) { d["story"][1]["boss"] = "zz"; },
     "story row 2 (s1), field boss: names no monster \"zz\""},
    {"story script", [](Json& d) { d["story"][1]["closing"] = "boss01_900"; },
     "field closing: names no script line"},
    {"story area", [](Json& d) { d["story"][1]["area"] = "a9"; }, "field area: names no area \"a9\""},
    {"book area", [](Json& d) { d["monster"][2]["book_area"] = "a9"; }, "field book_area: names no area"},
    {"comment monster", [](Json& d) { d["monster_comment"][0]["code"] = "m9"; },
     "monster_comment row 1 (m9), field code: names no monster"},
    {"area monster", [](Json& d) { d["area_monster"][0]["code"] = "m9"; },
     "area_monster row 1 (a1 m9), field code: names no monster"},
    {"area monster area", [](Json& d) { d["area_monster"][0]["area"] = "a9"; },
     "field area: names no area \"a9\""},
    {"idle line level", [](Json& d) { d["player_message"][0]["level"] = 5; },
     "field level: names no player level row"},
    {"frame story missing", [](Json& d) { d["story"].erase(2); },
     "story: must hold the frame story \"ending\""},
    {"opening story script", [](Json& d) { d["story"][0]["opening"] = "opening_101"; },
     "must be opening_001"},
    {"area without catch",
     [](Json& d) {
         // The rows stay, with weight 0, so the fault is the missing weight and not a missing row.
         for (auto& r : d["area_monster"]) r["appearance"] = 0;
     },
     "area row 1 (a1): has no area_monster row with a weight above 0"},
    // Rarity draws.
    {"rarity a field cannot draw", [](Json& d) { d["monster"][4]["need_level"] = 3; },
     "field f2 draws rarity 3 but no monster of that rarity has a need level of 2 or less"},
    {"no rare for a fever", [](Json& d) { d["monster"][5]["need_level"] = 999; },
     "no drawable monster of rarity 4"},
    // Scripts.
    {"next target missing", [](Json& d) { line(d, "stage01_001")["value"] = "stage01_050"; },
     "tutorial row 8 (stage01_001), field value: names no line \"stage01_050\""},
    {"loop",
     [](Json& d) {
         // The whole row is replaced, so its action is next whatever it was before. A walk from
         // stage01_001 that reaches this line returns to its start and finds no complete line.
         line(d, "stage01_003") = {{"id", "stage01_003"},
                                   {"face", ""},
                                   {"message", "s"},
                                   {"action", "next"},
                                   {"value", "stage01_001"}};
     },
     "loops back to line \"stage01_001\""},
    {"unknown action", [](Json& d) { line(d, "epilogue_001")["action"] = "finish"; },
     "field action: must be next or complete, not \"finish\""},
    {"face outside the speakers", [](Json& d) { line(d, "boss01_003")["face"] = "chara_107_00"; },
     "field face: must be chara_101 to chara_106"},
    {"face without expression", [](Json& d) { line(d, "boss01_003")["face"] = "chara_101"; },
     "field face: must be chara_101 to chara_106"},
    {"face expression holding _", [](Json& d) { line(d, "boss01_003")["face"] = "chara_104_04_b"; },
     "field face: must be chara_101 to chara_106"},
    {"display text holding se:", [](Json& d) { line(d, "stage01_002")["message"] = "the base: camp"; },
     "holds \"se:\" but is not a sound line"},
    {"display text holding area:", [](Json& d) { line(d, "boss01_003")["message"] = "this area: here"; },
     "holds \"area:\" but is not an area line"},
    {"sound line with a delay that is no number",
     [](Json& d) { line(d, "stage01_103")["message"] = "se:se01_get:5s"; },
     "holds \"se:\" but is not a sound line"},
    {"area line with a third time",
     [](Json& d) { line(d, "boss01_003")["message"] = "area:event_10100:1:1:1"; },
     "holds \"area:\" but is not an area line"},
    {"area line without a region", [](Json& d) { line(d, "boss01_003")["message"] = "area::500"; },
     "holds \"area:\" but is not an area line"},
    {"unknown sound", [](Json& d) { line(d, "stage01_102")["message"] = "se:bgm003:10"; },
     "plays \"bgm003\", which is not a sound effect"},
    {"script begins with a sound line", [](Json& d) { line(d, "stage01_101")["message"] = "se:se01_get:1"; },
     "begins a script, so it is shown as it stands"},
    {"area line outside the story scene",
     [](Json& d) { line(d, "stage01_102")["message"] = "area:event_10100:1:1"; },
     "is an area line in script stage01_101"},
    {"sound line in a caption", [](Json& d) { line(d, "prologue_002")["message"] = "se:se01_get:1"; },
     "is a caption of the prologue"},
    {"wrong completion", [](Json& d) { line(d, "interlude_001")["value"] = "interlude_002"; },
     "must mark interlude_001 complete"},
    {"level script missing", [](Json& d) { line(d, "stage02_001")["id"] = "stage03_001"; },
     "has no line \"stage02_001\", which the home field at level 2 starts"},
    {"line outside its family", [](Json& d) { line(d, "boss01_001")["value"] = "stage01_003"; },
     "lies outside its line-id family \"boss01\""},
    {"story script of another family", [](Json& d) { d["story"][1]["level"] = 2; },
     "must begin a script of the line-id family \"boss02\""},
    {"family without a face",
     [](Json& d) {
         // All of these faces have to go, because a single line with a face satisfies the rule for
         // its family.
         for (const char* id : {"boss01_001", "boss01_003", "boss01_101", "boss01_103"})
             line(d, id)["face"] = "";
     },
     "no line of the family \"boss01\" with a face"},
    {"evolution talk face by the overlay's rule",
     [](Json& d) { line(withEvolution(d), "cage01_102")["face"] = "chara_101_00"; },
     "is an evolution talk line, so it must begin with heroine, mint or cage"},
    {"evolution talk ending on another id",
     [](Json& d) { line(withEvolution(d), "cage01_202")["value"] = "cage01_000"; },
     "ends script cage01_201, which must mark cage01_001 complete"},
    {"sound line in an evolution talk",
     [](Json& d) { line(withEvolution(d), "cage01_201")["message"] = "se:se01_get:1"; },
     "is a talk line of the evolution of story ev1"},
    {"evolution talk of another cage", [](Json& d) { withEvolution(d)["story"].back()["boss"] = "cage02"; },
     "must begin a talk of the line-id family \"cage02\""},
    // Achievements.
    {"ladder not ascending", [](Json& d) { d["achievement"]["capture"][1]["value"] = 10; },
     "must be above the value of the rung before it (10)"},
    {"ladder type", [](Json& d) { d["achievement"]["capture"][1]["type"] = "gold"; },
     "field type: must be \"capture\""},
    {"reward type", [](Json& d) { d["achievement"]["capture"][0]["reward_type"] = "gem"; },
     "field reward_type: must be gold or meat"},
    {"reward value", [](Json& d) { d["achievement"]["capture"][0]["reward_value"] = 0; },
     "field reward_value: must be at least 1"},
};

// The baseline for the table of faults: if the unchanged fixture were refused, a refusal would
// prove nothing about the change made to it.
TEST(MasterDataValidator, TheFixtureIsValid) {
    const auto result = MasterDataLoader::read(test::masterDataFixture().dump());
    EXPECT_TRUE(result.ok()) << result.report();
}

// cage01 is accepted as boss although other bosses are looked up among the monsters, as the case
// with "zz" shows. The talks use faces beginning with heroine, cage and mint, where other scripts
// need chara_101 to chara_106.
TEST(MasterDataValidator, AStoryOfAnEvolvingCageNeedsNoMonsterAndItsTalksTheirOwnFaces) {
    auto document = test::masterDataFixture();
    const auto result = MasterDataLoader::read(withEvolution(document).dump());
    EXPECT_TRUE(result.ok()) << result.report();
}

// Uses expectations and not assertions, so a failing case is reported and the loop goes on with
// the next.
TEST(MasterDataValidator, RefusesEachFaultWithAMessageNamingIt) {
    for (const auto& fault : FAULTS) {
        auto document = test::masterDataFixture();
        fault.mutate(document);
        // The loader takes text, so the changed values are written out and parsed again, as they
        // would be from a file.
        const auto result = MasterDataLoader::read(document.dump());
        EXPECT_FALSE(result.ok()) << fault.name;
        // A refusal alone is not enough, since the change could have been refused for another
        // reason. The whole report is printed on failure, which tells a reworded message from a
        // missed fault.
        EXPECT_NE(result.report().find(fault.expected), std::string::npos)
            << fault.name << ": expected \"" << fault.expected << "\" in\n"
            << result.report();
    }
}

// Covers text cut off in the middle, a number beyond the range of a double, and valid JSON whose
// top level is an array.
TEST(MasterDataValidator, RefusesTextThatIsNoDocument) {
    EXPECT_NE(MasterDataLoader::read("{\"setting\":").report().find("document: is not valid JSON"),
              std::string::npos);
    // The text comes from a helper because a Json value cannot hold such a number, so dump could
    // not write it. nlohmann's parser throws out_of_range for it and not parse_error, yet the
    // message must be the same as for broken syntax.
    EXPECT_NE(MasterDataLoader::read(test::masterDataWithANumberTooLargeForADouble())
                  .report()
                  .find("document: is not valid JSON"),
              std::string::npos);
    // This parses, so it passes the syntax check and fails on the type of the top level.
    EXPECT_NE(MasterDataLoader::read("[1, 2]").report().find("document: must be a JSON object"),
              std::string::npos);
}

// One fault, a rarity of 9 where 4 is the highest, must leave the optional document empty, so that
// no caller goes on with a partly valid one. The reasons are then in faults.
TEST(MasterDataValidator, AFailedReadHandsNothingToTheModels) {
    auto document = test::masterDataFixture();
    document["monster"][0]["rarity"] = 9;
    const auto result = MasterDataLoader::read(document.dump());
    EXPECT_FALSE(result.document.has_value());
    EXPECT_FALSE(result.faults.empty());
}

}  // namespace
}  // namespace models
