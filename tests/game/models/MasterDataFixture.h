/*
 * Supplies the master-data document that the model tests start from, and a text variant of it that
 * cannot be parsed into a JSON value. Each call parses the literal afresh and returns an
 * independent document, so a test may edit or erase parts of its copy without touching another
 * test. Many values exist to produce one particular result in MasterDataModelsTest.cpp, so
 * changing a row means checking the draws, counts and lookups there. The functions are inline so
 * that several test sources can include the header.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace models::test {

// A small master-data document that passes the validator: two level rows, a few monsters of every
// rarity, one area, one boss story with the two frame stories, and every script the game starts.
inline nlohmann::json masterDataFixture() {
    // Rows to handle with care: m4 and b1 have need_level 999 and must never be drawn; m1's
    // comments weigh 3 and 1 with a zero-weight m2 row between them; the ending story has no
    // closing key. In a raw string the \r\n in m1's message stays as written and becomes CR LF
    // only when the JSON is parsed. The literal ends at the first closing parenthesis followed by
    // a double quote, so no text value may end in a closing parenthesis. Comments inside the
    // literal would make the parse throw.
    return nlohmann::json::parse(R"({
  "setting": {"repop": 20, "ratio_monster": 0.05, "recover": 3600},
  "monster": [
    {"code": "m1", "name": "A", "rarity": 1, "hp": 10, "atk": 3, "exp": 2, "gold": 5, "attr": 1, "center_x": 12, "center_y": 12, "foot_x": 12, "foot_y": 24, "book_x": 12, "book_y": 12, "need_level": 1, "capture": 50, "book": 1, "book_area": "a1", "message": "first\r\nsecond\r\nthird"},
    {"code": "m2", "name": "B", "rarity": 2, "hp": 10, "atk": 4, "exp": 2, "gold": 5, "attr": 2, "center_x": 12, "center_y": 12, "foot_x": 12, "foot_y": 24, "book_x": 12, "book_y": 12, "need_level": 2, "capture": 50, "book": 2, "book_area": "a1", "message": "b"},
    {"code": "m3", "name": "C", "rarity": 2, "hp": 10, "atk": 5, "exp": 2, "gold": 5, "attr": 3, "center_x": 12, "center_y": 12, "foot_x": 12, "foot_y": 24, "book_x": 12, "book_y": 12, "need_level": 4, "capture": 50, "book": 3, "book_area": "a1", "message": "c"},
    {"code": "m4", "name": "D", "rarity": 2, "hp": 10, "atk": 6, "exp": 2, "gold": 5, "attr": 4, "center_x": 12, "center_y": 12, "foot_x": 12, "foot_y": 24, "book_x": 12, "book_y": 12, "need_level": 999, "capture": 50, "book": 4, "book_area": "a1", "message": "d"},
    {"code": "m5", "name": "E", "rarity": 3, "hp": 10, "atk": 7, "exp": 2, "gold": 5, "attr": 5, "center_x": 12, "center_y": 12, "foot_x": 12, "foot_y": 24, "book_x": 12, "book_y": 12, "need_level": 2, "capture": 50, "book": 5, "book_area": "a1", "message": "e"},
    {"code": "m6", "name": "F", "rarity": 4, "hp": 10, "atk": 8, "exp": 2, "gold": 5, "attr": 6, "center_x": 12, "center_y": 12, "foot_x": 12, "foot_y": 24, "book_x": 12, "book_y": 12, "need_level": 2, "capture": 0, "book": 6, "book_area": "a1", "message": "f"},
    {"code": "b1", "name": "Boss", "rarity": 4, "hp": 90, "atk": 9, "exp": 9, "gold": 9, "attr": 0, "center_x": 20, "center_y": 20, "foot_x": 20, "foot_y": 40, "book_x": 20, "book_y": 20, "need_level": 999, "capture": 0, "book": 0, "book_area": "a1", "message": "boss"}
  ],
  "monster_comment": [
    {"code": "m1", "comment": "one", "appearance": 3},
    {"code": "m2", "comment": "never", "appearance": 0},
    {"code": "m1", "comment": "two", "appearance": 1}
  ],
  "player": [
    {"level": 1, "figure": "chara_101", "hp": 180, "atk": 20, "exp": 40, "attr": 2, "cage": "cage01", "field": "f1", "story": "s1"},
    {"level": 2, "figure": "chara_101", "hp": 210, "atk": 40, "exp": 80, "attr": 2, "cage": "cage01", "field": "f2", "story": "s1"}
  ],
  "player_message": [
    {"level": 1, "message": "only"},
    {"level": 2, "message": "x"},
    {"level": 2, "message": "y"}
  ],
  "field": [
    {"id": "f1", "map": "stage_10100", "name": "F1", "bgm": "bgm003_tessarwind", "rarity1": 10000, "rarity2": 0, "rarity3": 0, "rarity4": 0},
    {"id": "f2", "map": "stage_10200", "name": "F2", "bgm": "bgm004_senkou", "rarity1": 7000, "rarity2": 2000, "rarity3": 900, "rarity4": 100}
  ],
  "area": [
    {"code": "a1", "map": "a1", "name": "Area", "description": "d", "cost": 0, "need_level": 1, "cool_time": 60}
  ],
  "area_monster": [
    {"code": "m1", "area": "a1", "appearance": 3},
    {"code": "m2", "area": "a1", "appearance": 1}
  ],
  "story": [
    {"code": "opening", "name": "O", "level": 0, "boss": "cage01", "area": "a1", "opening": "opening_001", "closing": "opening_101"},
    {"code": "s1", "name": "S1", "level": 1, "boss": "b1", "area": "a1", "opening": "boss01_001", "closing": "boss01_101"},
    {"code": "ending", "name": "E", "level": 0, "boss": "cage02", "area": "a1", "opening": "ending_001"}
  ],
  "tutorial": [
    {"id": "prologue_001", "face": "", "message": "p1", "action": "next", "value": "prologue_002"},
    {"id": "prologue_002", "face": "", "message": "p2", "action": "complete", "value": "prologue_001"},
    {"id": "interlude_001", "face": "", "message": "i", "action": "complete", "value": "interlude_001"},
    {"id": "epilogue_001", "face": "", "message": "e", "action": "complete", "value": "epilogue_001"},
    {"id": "opening_001", "face": "chara_101_00", "message": "o", "action": "complete", "value": "opening_000"},
    {"id": "opening_101", "face": "chara_102_01", "message": "o", "action": "complete", "value": "opening_001"},
    {"id": "ending_001", "face": "chara_106_00", "message": "e", "action": "complete", "value": "ending_000"},
    {"id": "stage01_001", "face": "chara_101_00", "message": "s", "action": "next", "value": "stage01_002"},
    {"id": "stage01_002", "face": "chara_102_03", "message": "s", "action": "next", "value": "stage01_003"},
    {"id": "stage01_003", "face": "chara_101_00", "message": "s", "action": "complete", "value": "stage01_001"},
    {"id": "stage01_101", "face": "", "message": "s", "action": "next", "value": "stage01_102"},
    {"id": "stage01_102", "face": "", "message": "se:se01_get:500", "action": "next", "value": "stage01_103"},
    {"id": "stage01_103", "face": "", "message": "s", "action": "complete", "value": "stage01_101"},
    {"id": "stage01_201", "face": "chara_101_01", "message": "s", "action": "complete", "value": "stage01_201"},
    {"id": "stage02_001", "face": "chara_101_01", "message": "s", "action": "complete", "value": "stage02_001"},
    {"id": "boss01_001", "face": "chara_101_00", "message": "b", "action": "next", "value": "boss01_002"},
    {"id": "boss01_002", "face": "", "message": "se:j03_warning_boss", "action": "next", "value": "boss01_003"},
    {"id": "boss01_003", "face": "chara_104_04", "message": "b", "action": "complete", "value": "boss01_001"},
    {"id": "boss01_101", "face": "chara_101_01", "message": "b", "action": "next", "value": "boss01_102"},
    {"id": "boss01_102", "face": "", "message": "area:event_10100:500:1000", "action": "next", "value": "boss01_103"},
    {"id": "boss01_103", "face": "chara_101_01", "message": "b", "action": "complete", "value": "expedition000"}
  ],
  "achievement": {
    "capture": [
      {"type": "capture", "value": 10, "name": "c10", "description": "d", "reward_type": "gold", "reward_value": 100, "secret": 0},
      {"type": "capture", "value": 50, "name": "c50", "description": "d", "reward_type": "meat", "reward_value": 1, "secret": 1}
    ],
    "link": []
  }
})");
}

// The fixture's text with one number (the first monster's hit points) too large for a double: valid JSON
// that the JSON library cannot hold.
inline std::string masterDataWithANumberTooLargeForADouble() {
    // dump() without arguments writes compact text, with no space after a colon, and this JSON
    // type keeps object keys sorted. Both matter for the search below: the literal itself has a
    // space after each colon, and the tables come out in key order, not in the order written
    // above.
    std::string text = masterDataFixture().dump();
    // In sorted order no table before "monster" has an hp field, so the first match is m1's. If
    // m1's hp stopped beginning with 10, the search would quietly land on m2, which also has 10.
    // If no monster matched, find would return npos and replace would throw std::out_of_range.
    const std::string hp = "\"hp\":10";
    // The largest double is about 1.8e308, so 1e400 follows JSON's number grammar but has no
    // finite value. The change is made in the text because a json object could not store such a
    // number to be dumped.
    text.replace(text.find(hp), hp.size(), "\"hp\":1e400");
    // Handed back as a string for the same reason: parsing it here would throw before the caller
    // could see how its own reader copes.
    return text;
}

}  // namespace models::test
