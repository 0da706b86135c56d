#include "models/data/ScriptValidator.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "common/util/ColonFields.h"
#include "models/data/UniqueKeys.h"

namespace models::data {

namespace {

// The sound effects a sound line may play: the game's registered effect and jingle keys.
const std::set<std::string> SOUND_EFFECTS = {
    "se01_get",        "se02_cancel",  "se03_action",   "se04_slash",       "se05_fall1",
    "se06_death_boss", "se07_collect", "se08_use_item", "se09_get_boss",    "se10_fall2",
    "se11_call_03",    "se_encount",   "j01_start1",    "j03_warning_boss", "j04_clear"};

// The line-id families of the evolution talks: the cage forms that evolve.
const std::set<std::string> EVOLUTION_FAMILIES = {"cage01", "cage02"};

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The atlas of a face is "figure" and the three digits before its last "_", so a face is "chara_101" to
// "chara_106", "_" and an expression that holds no "_" of its own.
bool isSpeakerFace(std::string_view face) {
    constexpr std::string_view PREFIX = "chara_10";
    if (!face.starts_with(PREFIX) || face.size() < PREFIX.size() + 3) return false;
    const char speaker = face[PREFIX.size()];
    const std::string_view expression = face.substr(PREFIX.size() + 2);
    return speaker >= '1' && speaker <= '6' && face[PREFIX.size() + 1] == '_' &&
           expression.find('_') == std::string_view::npos;
}

// The evolution window draws its own lines: a face beginning with "mint" shows the fairy, "cage" the
// cage, and the heroine speaks otherwise, so a face must begin with one of its three figures (and, being
// one line of text, holds no line break).
bool isEvolutionFace(std::string_view face) {
    if (face.find_first_of("\r\n") != std::string_view::npos) return false;
    return face.starts_with("heroine") || face.starts_with("mint") || face.starts_with("cage");
}

// The effect key of a sound line "se:<key>" or "se:<key>:<ms>"; none for a line of another form.
std::optional<std::string> soundLineKey(std::string_view message) {
    const auto fields = common::util::splitAtColons(message);
    if (fields[0] != "se" || fields.size() < 2 || fields.size() > 3) return std::nullopt;
    if (fields.size() == 3 && !isDigits(fields[2])) return std::nullopt;
    return std::string(fields[1]);
}

// "area:<region>", optionally followed by ":<ms>" and a second ":<ms>".
bool isAreaLine(std::string_view message) {
    const auto fields = common::util::splitAtColons(message);
    return fields[0] == "area" && fields.size() >= 2 && fields.size() <= 4 && !fields[1].empty() &&
           std::all_of(fields.begin() + 2, fields.end(), isDigits);
}

std::string lastTwoDigits(int level) {
    const std::string text = "0" + std::to_string(level);
    return text.substr(text.size() - 2);
}

std::string familyOf(const std::string& id) {
    return id.substr(0, id.find('_'));
}

// A script the game starts by its first line's id, with what the starter expects of it.
struct ScriptStart {
    std::string owner;       // who starts it, for the fault text
    std::string shownAs;     // what a line is called where every line is shown as it stands; "" else
    bool areaLines = false;  // played by the story scene, which answers area lines
    std::string completion;  // the completion id the starter waits for; "" for any
    std::string family;      // the line-id family every line of the chain keeps
};

class Checker {
  public:
    Checker(const MasterDataDocument& document, MasterDataFaults& faults) : _doc(document), _faults(faults) {}

    void run() {
        uniqueKeys(
            _doc.tutorial, "tutorial", "id", [](const auto& line) { return line.id; }, _faults);
        for (int i = 0; i < static_cast<int>(_doc.tutorial.size()); ++i) _rows[_doc.tutorial[i].id] = i;
        for (int i = 0; i < static_cast<int>(_doc.tutorial.size()); ++i) checkLine(i);
        collectStarts();
        for (const auto& [id, start] : _starts) walk(id, start);
        for (const auto& family : _figureFamilies) checkFigures(family);
    }

  private:
    void fault(int row, const char* field, std::string message) {
        const std::string key = row >= 0 ? _doc.tutorial[row].id : "";
        _faults.add("tutorial", row, key, field, std::move(message));
    }

    void checkLine(int row) {
        const auto& line = _doc.tutorial[row];
        if (line.isNext()) {
            if (!_rows.contains(line.value))
                fault(row, "value", "names no line \"" + line.value + "\" to go on to");
        } else if (line.isComplete()) {
            if (line.value.empty()) fault(row, "value", "must name the id to mark complete");
        } else {
            fault(row, "action", "must be next or complete, not \"" + line.action + "\"");
        }
        if (EVOLUTION_FAMILIES.contains(familyOf(line.id))) {
            if (!line.face.empty() && !isEvolutionFace(line.face))
                fault(row, "face",
                      "is an evolution talk line, so it must begin with heroine, mint or cage, not \"" +
                          line.face + "\"");
        } else if (!line.face.empty() && !isSpeakerFace(line.face)) {
            fault(row, "face",
                  "must be chara_101 to chara_106 followed by \"_\" and an expression without \"_\", not \"" +
                      line.face + "\"");
        }
        checkMarker(row);
    }

    void checkMarker(int row) {
        const auto& line = _doc.tutorial[row];
        switch (line.kind()) {
            case TutorialLineKind::Sound:
                if (const auto key = soundLineKey(line.message); !key)
                    fault(row, "message", "holds \"se:\" but is not a sound line of the form se:<key>:<ms>");
                else if (!SOUND_EFFECTS.contains(*key))
                    fault(row, "message", "plays \"" + *key + "\", which is not a sound effect of the game");
                break;
            case TutorialLineKind::Area:
                if (!isAreaLine(line.message))
                    fault(row, "message",
                          "holds \"area:\" but is not an area line of the form area:<region>:<ms>:<ms>");
                break;
            case TutorialLineKind::Display:
                break;
        }
    }

    void addStart(const std::string& id, ScriptStart start) {
        start.family = familyOf(id);
        const auto [it, added] = _starts.emplace(id, start);
        if (added) return;
        it->second.areaLines = it->second.areaLines && start.areaLines;
        if (it->second.shownAs.empty()) it->second.shownAs = start.shownAs;
        if (!start.completion.empty()) it->second.completion = start.completion;
    }

    void collectStarts() {
        addStart("prologue_001", {"the prologue", "a caption", false, "", ""});
        addStart("interlude_001", {"the interlude", "a caption", false, "interlude_001", ""});
        addStart("epilogue_001", {"the epilogue", "a caption", false, "", ""});
        addStart("opening_001", {"the opening scene", "", false, "opening_000", ""});
        addStart("opening_101", {"the opening scene", "", false, "opening_001", ""});
        addStart("ending_001", {"the ending scene", "", false, "ending_000", ""});
        addStart("stage01_101", {"the home field", "", false, "stage01_101", ""});
        addStart("stage01_201", {"the home field", "", false, "stage01_201", ""});
        for (const auto& player : _doc.player) {
            const std::string id = ScriptValidator::stageFamily(player.level) + "_001";
            addStart(id, {"the home field at level " + std::to_string(player.level), "", false, id, ""});
            _figureFamilies.insert(ScriptValidator::stageFamily(player.level));
        }
        for (int i = 0; i < static_cast<int>(_doc.story.size()); ++i) {
            const auto& story = _doc.story[i];
            const bool frame = story.id == "opening" || story.id == "ending";
            if (!frame && EVOLUTION_FAMILIES.contains(story.boss)) {
                addEvolutionStarts(i);
                continue;
            }
            const std::string family = frame ? story.id : ScriptValidator::bossFamily(story.level);
            _figureFamilies.insert(family);
            for (const auto* script : {&story.opening, &story.closing}) {
                if (script->empty() || !_rows.contains(*script)) continue;  // the story table reports it
                if (familyOf(*script) != family)
                    _faults.add("story", i, story.id, script == &story.opening ? "opening" : "closing",
                                "must begin a script of the line-id family \"" + family + "\", not \"" +
                                    *script + "\"");
                addStart(*script, {"story " + story.id, "", !frame, "", ""});
            }
        }
        const auto opening = std::find_if(_doc.story.begin(), _doc.story.end(),
                                          [](const auto& s) { return s.id == "opening"; });
        if (opening != _doc.story.end() && opening->opening != "opening_001")
            _faults.add("story", static_cast<int>(opening - _doc.story.begin()), "opening", "opening",
                        "must be opening_001, the script the opening scene completes");
    }

    // A story whose boss is a cage form that evolves is the evolution scene's: its opening talk ends on
    // the cage's "_000" id, its closing talk on "_001", and the talk window shows every line as it is.
    void addEvolutionStarts(int index) {
        const auto& story = _doc.story[index];
        const std::pair<const std::string*, const char*> talks[] = {{&story.opening, "_000"},
                                                                    {&story.closing, "_001"}};
        for (const auto& [script, end] : talks) {
            if (script->empty() || !_rows.contains(*script)) continue;  // the story table reports it
            if (familyOf(*script) != story.boss)
                _faults.add("story", index, story.id, script == &story.opening ? "opening" : "closing",
                            "must begin a talk of the line-id family \"" + story.boss + "\", not \"" +
                                *script + "\"");
            addStart(*script,
                     {"the evolution of story " + story.id, "a talk line", false, story.boss + end, ""});
        }
    }

    void walk(const std::string& id, const ScriptStart& start) {
        const auto found = _rows.find(id);
        if (found == _rows.end()) {
            _faults.addTable("tutorial", "has no line \"" + id + "\", which " + start.owner + " starts");
            return;
        }
        int row = found->second;
        if (_doc.tutorial[row].kind() != TutorialLineKind::Display)
            fault(row, "message",
                  "begins a script, so it is shown as it stands and must not be a sound or area line");
        std::unordered_set<int> visited{row};
        for (;;) {
            const auto& line = _doc.tutorial[row];
            if (!start.shownAs.empty() && line.kind() != TutorialLineKind::Display)
                fault(row, "message",
                      "is " + start.shownAs + " of " + start.owner + ", which shows every line as it stands");
            if (line.kind() == TutorialLineKind::Area && !start.areaLines)
                fault(row, "message",
                      "is an area line in script " + id + ", which " + start.owner +
                          " plays outside the story scene, where nothing answers it");
            if (line.id.rfind(start.family, 0) != 0)
                fault(row, "id",
                      "belongs to script " + id + " but lies outside its line-id family \"" + start.family +
                          "\"");
            if (line.isComplete()) {
                if (!start.completion.empty() && line.value != start.completion)
                    fault(row, "value",
                          "ends script " + id + ", which must mark " + start.completion + " complete");
                return;
            }
            const auto next = _rows.find(line.value);
            if (!line.isNext() || next == _rows.end()) return;  // noted with the line itself
            if (!visited.insert(next->second).second) {
                fault(row, "value",
                      "loops back to line \"" + line.value + "\": script " + id +
                          " never reaches a complete line");
                return;
            }
            row = next->second;
        }
    }

    void checkFigures(const std::string& family) {
        for (const auto& line : _doc.tutorial)
            if (line.id.rfind(family, 0) == 0 && line.faceType) return;
        _faults.addTable("tutorial", "has no line of the family \"" + family +
                                         "\" with a face, so its scene would have no figure atlas to load");
    }

    const MasterDataDocument& _doc;
    MasterDataFaults& _faults;
    std::unordered_map<std::string, int> _rows;
    std::map<std::string, ScriptStart> _starts;
    std::set<std::string> _figureFamilies;
};

}  // namespace

std::string ScriptValidator::bossFamily(int level) {
    return "boss" + lastTwoDigits(level);
}

std::string ScriptValidator::stageFamily(int level) {
    return "stage" + lastTwoDigits(level);
}

void ScriptValidator::validate(const MasterDataDocument& document, MasterDataFaults& faults) {
    Checker(document, faults).run();
}

}  // namespace models::data
