/*
 * Checks a parsed document beyond the types of its fields: ranges, repeated keys, references
 * between tables, and whether the draws have monsters to draw from. The Checker first collects the
 * key sets of the tables, then runs its check methods over them, and ScriptValidator follows on
 * the same document. The document is only read, and a failed check does not stop the others; each
 * failure is appended to the shared MasterDataFaults. Rows are passed as zero-based indices, with
 * -1 for a fault that belongs to no row.
 */
#include "models/data/MasterDataValidator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "core/sound/EmbeddedSounds.h"
#include "models/data/ScriptValidator.h"
#include "models/data/UniqueKeys.h"

namespace models::data {

namespace {

// A monster with this need_level is left out by checkRarityDraws. For player levels up to
// LEVEL_MAX the comparison alone would exclude 999; the explicit test matters for the fever's
// draw, which has no level limit.
constexpr int NEVER_DRAWN = 999;
// Script ids carry the level in two digits ("stage07_001", "boss07_001"), so no level goes past 99.
constexpr int LEVEL_MAX = 99;
const std::set<std::string> CAGE_FORMS = {"cage01", "cage02", "cage03"};
// A story of one of these cages is played by the evolution scene, which needs no monster or level.
const std::set<std::string> EVOLVING_CAGES = {"cage01", "cage02"};
const std::set<std::string> REWARD_TYPES = {"gold", "meat"};

// The frame stories have their own rules: both must exist, no player row may name them, their
// level is not checked and their closing line may be empty.
bool isFrameStory(const std::string& code) {
    return code == "opening" || code == "ending";
}

class Checker {
  public:
    Checker(const MasterDataDocument& document, MasterDataFaults& faults) : _doc(document), _faults(faults) {}

    void run() {
        // The key sets come first because refers looks values up in them; with the sets still
        // empty, every reference would be reported as broken.
        _monsters = uniqueKeys(
            _doc.monster, "monster", "code", [](const auto& r) { return r.id; }, _faults);
        _fields = uniqueKeys(
            _doc.field, "field", "id", [](const auto& r) { return r.id; }, _faults);
        _areas = uniqueKeys(
            _doc.area, "area", "code", [](const auto& r) { return r.id; }, _faults);
        _stories = uniqueKeys(
            _doc.story, "story", "code", [](const auto& r) { return r.id; }, _faults);
        for (const auto& line : _doc.tutorial) _lines.insert(line.id);
        checkSetting();
        checkMonsters();
        checkComments();
        checkPlayers();
        checkPlayerMessages();
        checkFields();
        checkAreas();
        checkStories();
        checkRarityDraws();
        checkAchievements();
    }

  private:
    void fault(const char* table, int row, const std::string& key, const char* field, std::string message) {
        _faults.add(table, row, key, field, std::move(message));
    }
    // An infinite real (1e300 read as a float, say) would pass every bound above it.
    bool finite(const char* table, int row, const std::string& key, const char* field, double value) {
        if (!std::isinf(value)) return true;
        fault(table, row, key, field, "must be a finite number, not " + number(value));
        return false;
    }
    // Integer fields arrive as double, which holds a 32-bit int exactly. An infinite value gets
    // only the fault from finite. The comparison is negated so that NaN, for which every ordering
    // test is false, counts as a failure; value < low would let it through.
    void atLeast(const char* table, int row, const std::string& key, const char* field, double value,
                 double low) {
        if (!finite(table, row, key, field, value)) return;
        if (!(value >= low))
            fault(table, row, key, field, "must be at least " + number(low) + ", not " + number(value));
    }
    void within(const char* table, int row, const std::string& key, const char* field, double value,
                double low, double high) {
        if (!finite(table, row, key, field, value)) return;
        if (!(value >= low && value <= high))
            fault(table, row, key, field,
                  "must be from " + number(low) + " to " + number(high) + ", not " + number(value));
    }
    void refers(const char* table, int row, const std::string& key, const char* field,
                const std::string& value, const std::unordered_set<std::string>& keys, const char* target) {
        if (!keys.contains(value))
            fault(table, row, key, field, "names no " + std::string(target) + " \"" + value + "\"");
    }
    void filled(const char* table, int row, const std::string& key, const char* field,
                const std::string& value) {
        if (value.empty()) fault(table, row, key, field, "must not be empty");
    }
    // Whole numbers print without decimals, others with six, so 0.001 becomes "0.001000". The 1e15
    // limit keeps the cast to long long within its range.
    static std::string number(double value) {
        if (std::isnan(value)) return "nothing";
        if (value == std::trunc(value) && std::abs(value) < 1e15)
            return std::to_string(static_cast<long long>(value));
        return std::to_string(value);
    }

    void checkSetting() {
        atLeast("setting", -1, "", "repop", _doc.setting.repop, 0.001);
        atLeast("setting", -1, "", "ratio_monster", _doc.setting.ratioMonster, 0);
    }

    void checkMonsters() {
        // Maps a book place to the first row that took it. With book 12 at indices 2 and 7, the
        // second emplace adds nothing and row 8 is reported as taking the place of row 3. Book 0
        // is not entered, so several monsters may have it.
        std::unordered_map<int, int> bookPlaces;
        for (int i = 0; i < static_cast<int>(_doc.monster.size()); ++i) {
            const auto& m = _doc.monster[i];
            const char* t = "monster";
            filled(t, i, m.id, "code", m.id);
            filled(t, i, m.id, "name", m.name);
            within(t, i, m.id, "rarity", m.rarity, 1, 4);
            within(t, i, m.id, "attr", m.attr, 0, 6);
            within(t, i, m.id, "capture", m.capture, 0, 100);
            atLeast(t, i, m.id, "hp", m.hp, 1);
            atLeast(t, i, m.id, "atk", m.atk, 0);
            atLeast(t, i, m.id, "exp", m.exp, 0);
            atLeast(t, i, m.id, "gold", m.gold, 0);
            atLeast(t, i, m.id, "need_level", m.needLevel, 1);
            atLeast(t, i, m.id, "book", m.book, 0);
            // The foot point bounds the other two: with foot (40, 90), the center and book x may
            // be 0 to 80 and their y 0 to 90. An infinite foot_x would leave x without an upper
            // limit; a negative one makes the range empty and shows up as faults of center_x and
            // book_x.
            finite(t, i, m.id, "foot_x", m.foot.x);
            atLeast(t, i, m.id, "foot_y", m.foot.y, 1);
            within(t, i, m.id, "center_x", m.center.x, 0, 2 * m.foot.x);
            within(t, i, m.id, "center_y", m.center.y, 0, m.foot.y);
            within(t, i, m.id, "book_x", m.bookPos.x, 0, 2 * m.foot.x);
            within(t, i, m.id, "book_y", m.bookPos.y, 0, m.foot.y);
            refers(t, i, m.id, "book_area", m.bookArea, _areas, "area");
            filled(t, i, m.id, "message", m.message);
            if (m.book > 0) {
                const auto [it, added] = bookPlaces.emplace(m.book, i);
                if (!added)
                    fault(t, i, m.id, "book",
                          "takes the book place of row " + std::to_string(it->second + 1));
            }
        }
    }

    void checkComments() {
        for (int i = 0; i < static_cast<int>(_doc.monsterComment.size()); ++i) {
            const auto& c = _doc.monsterComment[i];
            refers("monster_comment", i, c.id, "code", c.id, _monsters, "monster");
            filled("monster_comment", i, c.id, "comment", c.comment);
            atLeast("monster_comment", i, c.id, "appearance", c.appearance, 0);
        }
    }

    void checkPlayers() {
        const int count = static_cast<int>(_doc.player.size());
        if (count == 0) _faults.addTable("player", "must hold at least one level row");
        // No repeats and a range of 1 to the row count together force the levels to be 1, 2, 3 and
        // so on without a gap, in whatever row order. Five rows with levels 1, 2, 3, 4 and 6 fail
        // at 6, because the top is 5. Beyond 99 rows the top stays 99.
        std::set<int> levels;
        for (int i = 0; i < count; ++i) {
            const auto& p = _doc.player[i];
            const std::string key = "level " + std::to_string(p.level);
            const char* t = "player";
            if (!levels.insert(p.level).second) fault(t, i, key, "level", "repeats an earlier level row");
            within(t, i, key, "level", p.level, 1, std::min(count, LEVEL_MAX));
            filled(t, i, key, "figure", p.figure);
            atLeast(t, i, key, "atk", p.atk, 0);
            atLeast(t, i, key, "exp", p.exp, 1);
            if (!CAGE_FORMS.contains(p.cage))
                fault(t, i, key, "cage", "must be cage01, cage02 or cage03, not \"" + p.cage + "\"");
            refers(t, i, key, "field", p.field, _fields, "field");
            refers(t, i, key, "story", p.story, _stories, "story");
            // A frame story is in the story table too, so refers accepts it and it has to be
            // refused separately.
            if (isFrameStory(p.story))
                fault(t, i, key, "story", "must name a boss story, not the frame story \"" + p.story + "\"");
        }
    }

    void checkPlayerMessages() {
        // A message may be given only for a level that has a player row; several messages for one
        // level are accepted.
        std::set<int> levels;
        for (const auto& p : _doc.player) levels.insert(p.level);
        for (int i = 0; i < static_cast<int>(_doc.playerMessage.size()); ++i) {
            const auto& m = _doc.playerMessage[i];
            const std::string key = "level " + std::to_string(m.level);
            if (!levels.contains(m.level))
                fault("player_message", i, key, "level", "names no player level row");
            filled("player_message", i, key, "message", m.message);
        }
    }

    void checkFields() {
        for (int i = 0; i < static_cast<int>(_doc.field.size()); ++i) {
            const auto& f = _doc.field[i];
            filled("field", i, f.id, "map", f.map);
            // The home field plays the part before the first "_" as its music.
            const std::string music = f.bgm.substr(0, f.bgm.find('_'));
            // A bgm without "_" is taken whole, because find returns npos and substr then runs to
            // the end. "town_01" gives "town", while "_01" gives the empty key refused here.
            if (music.empty())
                fault("field", i, f.id, "bgm", "must begin with a music key");
            else if (!core::sound::EmbeddedSounds::hasKey(music))
                fault("field", i, f.id, "bgm", "plays \"" + music + "\", which is no sound of the game");
            // A weight of 0 is allowed and means that checkRarityDraws does not ask for a monster
            // of that rarity.
            atLeast("field", i, f.id, "rarity1", f.rarity1, 0);
            atLeast("field", i, f.id, "rarity2", f.rarity2, 0);
            atLeast("field", i, f.id, "rarity3", f.rarity3, 0);
            atLeast("field", i, f.id, "rarity4", f.rarity4, 0);
        }
    }

    void checkAreas() {
        // Areas with at least one row of positive weight, filled before the areas are visited.
        // weightedPick passes over rows whose appearance is 0 or less, so over such rows alone it
        // finds nothing.
        std::unordered_set<std::string> stocked;
        for (int i = 0; i < static_cast<int>(_doc.areaMonster.size()); ++i) {
            const auto& a = _doc.areaMonster[i];
            const std::string key = a.area + " " + a.id;
            refers("area_monster", i, key, "code", a.id, _monsters, "monster");
            refers("area_monster", i, key, "area", a.area, _areas, "area");
            atLeast("area_monster", i, key, "appearance", a.appearance, 0);
            if (a.appearance > 0) stocked.insert(a.area);
        }
        for (int i = 0; i < static_cast<int>(_doc.area.size()); ++i) {
            const auto& a = _doc.area[i];
            filled("area", i, a.id, "map", a.map);
            filled("area", i, a.id, "name", a.name);
            atLeast("area", i, a.id, "cost", a.cost, 0);
            atLeast("area", i, a.id, "need_level", a.needLevel, 1);
            atLeast("area", i, a.id, "cool_time", a.coolTime, 0);
            if (!stocked.contains(a.id))
                fault("area", i, a.id, "", "has no area_monster row with a weight above 0");
        }
    }

    void checkStories() {
        for (const char* frame : {"opening", "ending"})
            if (!_stories.contains(frame))
                _faults.addTable("story", "must hold the frame story \"" + std::string(frame) + "\"");
        for (int i = 0; i < static_cast<int>(_doc.story.size()); ++i) {
            const auto& s = _doc.story[i];
            const char* t = "story";
            filled(t, i, s.id, "name", s.name);
            // There are three cases. A frame story's boss is a cage form or a monster. A boss of
            // cage01 or cage02 marks an evolution story, which skips the boss and level checks.
            // Any other boss, cage03 included, is looked up among the monster codes, and the level
            // is checked.
            if (isFrameStory(s.id)) {
                if (!CAGE_FORMS.contains(s.boss))
                    refers(t, i, s.id, "boss", s.boss, _monsters, "monster or cage form");
            } else if (!EVOLVING_CAGES.contains(s.boss)) {
                refers(t, i, s.id, "boss", s.boss, _monsters, "monster");
                within(t, i, s.id, "level", s.level, 1, LEVEL_MAX);
            }
            refers(t, i, s.id, "area", s.area, _areas, "area");
            refers(t, i, s.id, "opening", s.opening, _lines, "script line");
            // An empty closing is excused only for a frame story; one that is given must exist
            // there too.
            if (!s.closing.empty() || !isFrameStory(s.id))
                refers(t, i, s.id, "closing", s.closing, _lines, "script line");
        }
    }

    // Every rarity a field can ask for has a monster at the levels that use the field, and the fever's
    // rare draw finds a monster of every rarity from 2 to 4.
    void checkRarityDraws() {
        std::unordered_map<std::string, const FieldData*> fields;
        for (const auto& f : _doc.field) fields[f.id] = &f;
        // A level of 0 or less drops the need_level limit; the fever check below passes 0 for
        // that.
        auto drawable = [this](int rarity, int level) {
            for (const auto& m : _doc.monster)
                if (m.rarity == rarity && m.needLevel != NEVER_DRAWN && (level <= 0 || m.needLevel <= level))
                    return true;
            return false;
        };
        for (int i = 0; i < static_cast<int>(_doc.player.size()); ++i) {
            const auto& p = _doc.player[i];
            const auto it = fields.find(p.field);
            // An unknown field has been reported by checkPlayers already.
            if (it == fields.end()) continue;
            const int weights[] = {it->second->rarity1, it->second->rarity2, it->second->rarity3,
                                   it->second->rarity4};
            // A level 3 row on a field with rarity4 = 5 fails when the only monster of rarity 4
            // has need_level 10, since 10 is above 3.
            for (int rarity = 1; rarity <= 4; ++rarity)
                if (weights[rarity - 1] > 0 && !drawable(rarity, p.level))
                    fault("player", i, "level " + std::to_string(p.level), "field",
                          "field " + p.field + " draws rarity " + std::to_string(rarity) +
                              " but no monster of that rarity has a need level of " +
                              std::to_string(p.level) + " or less");
        }
        for (int rarity = 2; rarity <= 4; ++rarity)
            if (!drawable(rarity, 0))
                _faults.addTable("monster", "has no drawable monster of rarity " + std::to_string(rarity) +
                                                " for a fever's rare draw");
    }

    void checkAchievements() {
        std::unordered_map<std::string, std::string> ids;
        for (const auto& [ladder, rows] : _doc.achievement) {
            // The pointer t refers to this string, which lives until the ladder is done; the fault
            // list keeps its own copy of the name.
            const std::string table = "achievement." + ladder;
            const char* t = table.c_str();
            for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
                const auto& a = rows[i];
                if (a.type != ladder)
                    fault(t, i, a.id, "type", "must be \"" + ladder + "\", the ladder that holds it");
                // Each rung is compared with the row just before it, so the values 10, 5, 7 give
                // one fault, at 5.
                if (i > 0 && a.value <= rows[i - 1].value)
                    fault(t, i, a.id, "value",
                          "must be above the value of the rung before it (" +
                              std::to_string(rows[i - 1].value) + ")");
                filled(t, i, a.id, "name", a.name);
                if (!REWARD_TYPES.contains(a.rewardType))
                    fault(t, i, a.id, "reward_type", "must be gold or meat, not \"" + a.rewardType + "\"");
                atLeast(t, i, a.id, "reward_value", a.rewardValue, 1);
                // Ids are gathered over all ladders. With matching types and rising values they
                // cannot repeat; a clash comes from a repeated value or from a row with another
                // ladder's type, such as a "gold" row of value 100 in the level ladder when
                // "gold100" exists.
                const auto [it, added] = ids.emplace(a.id, table);
                if (!added)
                    fault(t, i, a.id, "value",
                          "gives the id " + a.id + " that " + it->second + " uses already");
            }
        }
    }

    const MasterDataDocument& _doc;
    MasterDataFaults& _faults;
    std::unordered_set<std::string> _monsters, _fields, _areas, _stories, _lines;
};

}  // namespace

// The list may already hold the parser's faults; both steps append to it. The script check runs
// even when the Checker found faults, and the list is the only result the caller gets.
void MasterDataValidator::validate(const MasterDataDocument& document, MasterDataFaults& faults) {
    Checker(document, faults).run();
    ScriptValidator::validate(document, faults);
}

}  // namespace models::data
