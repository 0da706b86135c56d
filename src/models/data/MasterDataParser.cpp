/*
 * Turns the master data text into a MasterDataDocument: parse decodes the JSON, then goes through
 * the tables, and a read function per table fills one record per array element through a
 * RowReader. Faults are gathered in the caller's MasterDataFaults instead of stopping the work, so
 * one run can report many and the returned document may be partial. No table is read with regard
 * to another; references, ranges and duplicates are left to MasterDataValidator. Record positions
 * equal the array indices in the JSON, and the validator's row numbers rely on that.
 */
#include "models/data/MasterDataParser.h"

#include <array>

#include <nlohmann/json.hpp>

#include "models/data/LineBreaks.h"
#include "models/data/RowReader.h"
#include "platform/loader/Json.h"

namespace models::data {

namespace {

using Json = nlohmann::json;
using Need = RowReader::Need;
constexpr Need REQUIRED = Need::Required;
constexpr Need OPTIONAL = Need::Optional;

// The keys readAchievements accepts. A ladder under another key is reported and left out of the
// result, so a new ladder has to be listed here before its rows are read.
constexpr std::array<const char*, 9> ACHIEVEMENT_LADDERS = {
    "capture", "enemybook", "level", "fever", "gold", "damage", "maxdamage", "critical", "link"};

// Reads the array `rows` of table `table` with `readRow`, one record per element, faulty ones included.
template <class Record, class ReadRow>
std::vector<Record> readRows(const Json& rows, const std::string& table, MasterDataFaults& faults,
                             ReadRow readRow) {
    std::vector<Record> records;
    if (!rows.is_array()) {
        faults.addTable(table, "must be an array of rows");
        return records;
    }
    records.reserve(rows.size());
    int index = 0;
    for (const auto& row : rows) {
        // The index moves on with each element and the record is kept even if its row had faults,
        // so records[i] is the element at index i. Dropping faulty rows would shift the row
        // numbers of later faults.
        RowReader reader(row, table, index++, faults);
        records.push_back(readRow(reader));
    }
    return records;
}

// An absent table gives an empty list without a fault, unlike setting and achievement, which are
// reported when missing. Where rows are needed the validator notices it, as with an empty player
// table.
template <class Record, class ReadRow>
std::vector<Record> readTable(const Json& document, const char* table, MasterDataFaults& faults,
                              ReadRow readRow) {
    const auto it = document.find(table);
    if (it == document.end()) return {};
    return readRows<Record>(*it, table, faults, readRow);
}

// The code is read first and handed to setKey at once, so the reader has the row's key while the
// remaining fields are read.
MonsterData readMonster(RowReader& row) {
    MonsterData monster;
    monster.id = row.text("code", REQUIRED);
    row.setKey(monster.id);
    monster.name = row.text("name", REQUIRED);
    monster.type = row.text("type", OPTIONAL);
    monster.rarity = row.integer("rarity", REQUIRED);
    monster.hp = row.integer("hp", REQUIRED);
    monster.atk = row.integer("atk", REQUIRED);
    monster.exp = row.integer("exp", REQUIRED);
    monster.gold = row.integer("gold", REQUIRED);
    monster.attr = row.integer("attr", REQUIRED);
    monster.center = {static_cast<float>(row.real("center_x", REQUIRED)),
                      static_cast<float>(row.real("center_y", REQUIRED))};
    monster.foot = {static_cast<float>(row.real("foot_x", REQUIRED)),
                    static_cast<float>(row.real("foot_y", REQUIRED))};
    monster.bookPos = {static_cast<float>(row.real("book_x", REQUIRED)),
                       static_cast<float>(row.real("book_y", REQUIRED))};
    monster.needLevel = row.integer("need_level", REQUIRED);
    monster.appearance = row.integer("appearance", OPTIONAL);
    monster.capture = row.real("capture", REQUIRED);
    monster.book = row.integer("book", REQUIRED);
    monster.bookArea = row.text("book_area", REQUIRED);
    monster.message = firstCrLfToLf(row.text("message", REQUIRED));
    return monster;
}

MonsterCommentData readMonsterComment(RowReader& row) {
    MonsterCommentData comment;
    comment.id = row.text("code", REQUIRED);
    row.setKey(comment.id);
    comment.comment = firstCrLfToLf(row.text("comment", REQUIRED));
    comment.appearance = row.integer("appearance", REQUIRED);
    return comment;
}

PlayerData readPlayer(RowReader& row) {
    PlayerData player;
    player.level = row.integer("level", REQUIRED);
    // Player rows have no code, so the level stands in: level 7 gives the key "level 7", the same
    // form the validator builds for its own faults.
    row.setKey("level " + std::to_string(player.level));
    player.figure = row.text("figure", REQUIRED);
    player.hp = row.integer("hp", REQUIRED);
    player.atk = row.integer("atk", REQUIRED);
    player.exp = row.integer("exp", REQUIRED);
    player.attr = row.integer("attr", REQUIRED);
    player.message = row.text("message", OPTIONAL);
    player.cage = row.text("cage", REQUIRED);
    player.field = row.text("field", REQUIRED);
    player.story = row.text("story", REQUIRED);
    return player;
}

PlayerMessageData readPlayerMessage(RowReader& row) {
    PlayerMessageData message;
    message.level = row.integer("level", REQUIRED);
    row.setKey("level " + std::to_string(message.level));
    message.message = row.text("message", REQUIRED);
    return message;
}

FieldData readField(RowReader& row) {
    FieldData field;
    field.id = row.text("id", REQUIRED);
    row.setKey(field.id);
    field.map = row.text("map", REQUIRED);
    field.name = row.text("name", REQUIRED);
    field.bgm = row.text("bgm", REQUIRED);
    field.rarity1 = row.integer("rarity1", REQUIRED);
    field.rarity2 = row.integer("rarity2", REQUIRED);
    field.rarity3 = row.integer("rarity3", REQUIRED);
    field.rarity4 = row.integer("rarity4", REQUIRED);
    return field;
}

AreaData readArea(RowReader& row) {
    AreaData area;
    area.id = row.text("code", REQUIRED);
    row.setKey(area.id);
    area.map = row.text("map", REQUIRED);
    area.name = row.text("name", REQUIRED);
    area.description = row.text("description", REQUIRED);
    area.cost = row.integer("cost", REQUIRED);
    area.needLevel = row.integer("need_level", REQUIRED);
    area.coolTime = row.integer("cool_time", REQUIRED);
    return area;
}

AreaMonsterData readAreaMonster(RowReader& row) {
    AreaMonsterData areaMonster;
    areaMonster.id = row.text("code", REQUIRED);
    areaMonster.area = row.text("area", REQUIRED);
    // An area can have several monsters and a monster several areas, so the key joins both and has
    // to wait for the second read.
    row.setKey(areaMonster.area + " " + areaMonster.id);
    areaMonster.appearance = row.integer("appearance", REQUIRED);
    return areaMonster;
}

StoryData readStory(RowReader& row) {
    StoryData story;
    story.id = row.text("code", REQUIRED);
    row.setKey(story.id);
    story.name = row.text("name", REQUIRED);
    story.level = row.integer("level", REQUIRED);
    story.boss = row.text("boss", REQUIRED);
    story.area = row.text("area", REQUIRED);
    story.opening = row.text("opening", REQUIRED);
    // Optional here because only the opening and ending stories may go without it; that depends on
    // the story's code and is decided in checkStories.
    story.closing = row.text("closing", OPTIONAL);
    return story;
}

// The texts are read into locals, one statement each, because C++ leaves the evaluation order of
// call arguments open: read inside the call to make, they could report faults in another order and
// before the key is set.
TutorialData readTutorial(RowReader& row) {
    auto id = row.text("id", REQUIRED);
    row.setKey(id);
    auto face = row.text("face", REQUIRED);
    auto message = row.text("message", REQUIRED);
    auto action = row.text("action", REQUIRED);
    auto value = row.text("value", REQUIRED);
    return TutorialData::make(std::move(id), std::move(face), std::move(message), std::move(action),
                              std::move(value));
}

AchievementData readAchievement(RowReader& row) {
    AchievementData achievement;
    achievement.type = row.text("type", REQUIRED);
    achievement.value = row.integer("value", REQUIRED);
    // Type and value make the id, so type "gold" with value 100 gives "gold100". The type comes
    // from the row, not from the ladder's key; the validator compares the two and looks for ids
    // used twice.
    achievement.id = achievement.type + std::to_string(achievement.value);
    row.setKey(achievement.id);
    achievement.name = row.text("name", REQUIRED);
    achievement.desc = row.text("description", OPTIONAL);
    achievement.rewardType = row.text("reward_type", REQUIRED);
    achievement.rewardValue = row.integer("reward_value", REQUIRED);
    achievement.secret = row.integer("secret", OPTIONAL);
    return achievement;
}

void readSetting(const Json& document, MasterDataDocument& result, MasterDataFaults& faults) {
    const auto it = document.find("setting");
    if (it == document.end() || !it->is_object()) {
        faults.addTable("setting", it == document.end() ? "is missing" : "must be an object");
        return;
    }
    // Setting is a single object, not a list, so the row index is -1 and its faults print without
    // a row number.
    RowReader reader(*it, "setting", -1, faults);
    result.setting.repop = reader.real("repop", REQUIRED);
    result.setting.ratioMonster = reader.real("ratio_monster", REQUIRED);
}

void readAchievements(const Json& document, MasterDataDocument& result, MasterDataFaults& faults) {
    const auto it = document.find("achievement");
    if (it == document.end() || !it->is_object()) {
        faults.addTable("achievement", it == document.end() ? "is missing" : "must be an object");
        return;
    }
    // The ladders come in key order, as nlohmann::json keeps its objects sorted, while each
    // ladder's rows keep their file order, which the validator needs for its rising-value check.
    for (const auto& [ladder, rows] : it->items()) {
        if (std::find(ACHIEVEMENT_LADDERS.begin(), ACHIEVEMENT_LADDERS.end(), ladder) ==
            ACHIEVEMENT_LADDERS.end()) {
            faults.addTable("achievement", "has an unknown ladder \"" + ladder + "\"");
            continue;
        }
        result.achievement[ladder] =
            readRows<AchievementData>(rows, "achievement." + ladder, faults, readAchievement);
    }
}

}  // namespace

// Also returns a document, with no table read into it, when the text is not a JSON object, so the
// caller has to look at faults to tell a full read from a failed one. The order of the table calls
// decides only the order of the faults.
MasterDataDocument MasterDataParser::parse(std::string_view text, MasterDataFaults& faults) {
    MasterDataDocument result;
    auto parsed = platform::parseJson(text);
    if (!parsed.ok()) {
        faults.addTable("", "is not valid JSON: " + parsed.error);
        return result;
    }
    const Json& document = parsed.value;
    if (!document.is_object()) {
        faults.addTable("", "must be a JSON object of tables");
        return result;
    }
    readSetting(document, result, faults);
    result.monster = readTable<MonsterData>(document, "monster", faults, readMonster);
    result.monsterComment =
        readTable<MonsterCommentData>(document, "monster_comment", faults, readMonsterComment);
    result.player = readTable<PlayerData>(document, "player", faults, readPlayer);
    result.playerMessage =
        readTable<PlayerMessageData>(document, "player_message", faults, readPlayerMessage);
    result.field = readTable<FieldData>(document, "field", faults, readField);
    result.area = readTable<AreaData>(document, "area", faults, readArea);
    result.areaMonster = readTable<AreaMonsterData>(document, "area_monster", faults, readAreaMonster);
    result.story = readTable<StoryData>(document, "story", faults, readStory);
    result.tutorial = readTable<TutorialData>(document, "tutorial", faults, readTutorial);
    readAchievements(document, result, faults);
    return result;
}

}  // namespace models::data
