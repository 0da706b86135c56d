/*
 * Reads the master-data JSON into plain vectors and answers questions about them. The loader goes
 * table by table through small tolerant readers, so a missing table or field becomes an empty list
 * or a default instead of an error; an unreadable file or malformed JSON throws. The queries walk
 * the loaded vectors in order and gather distinct, non-empty strings, which keeps their results in
 * a repeatable order.
 */
#include "MasterData.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace artgen {

namespace {

using nlohmann::json;

// A missing or null field becomes an empty string. Other non-string values are turned into their
// JSON text, so an id written as the number 101 reads the same as "101".
std::string text(const json& row, const char* key) {
    const auto it = row.find(key);
    if (it == row.end() || it->is_null()) return "";
    return it->is_string() ? it->get<std::string>() : it->dump();
}

// T is deduced from the fallback, so passing 16.0f rather than 16 is what makes the result a
// float. A number written in quotes is not a JSON number and yields the fallback.
template <typename T>
T number(const json& row, const char* key, T fallback) {
    const auto it = row.find(key);
    if (it == row.end() || !it->is_number()) return fallback;
    return it->get<T>();
}

// Returns a reference into the document, which must outlive it. The empty array is static so that
// the reference stays valid after the return.
const json& table(const json& doc, const char* key) {
    static const json empty = json::array();
    const auto it = doc.find(key);
    return it != doc.end() && it->is_array() ? *it : empty;
}

void addUnique(std::vector<std::string>& list, const std::string& value) {
    if (!value.empty() && std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

MasterData MasterData::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read master data " + file.string());
    const json doc = json::parse(in);
    MasterData data;
    for (const auto& row : table(doc, "monster")) {
        Monster m;
        m.code = text(row, "code");
        m.name = text(row, "name");
        m.type = text(row, "type");
        m.bookArea = text(row, "book_area");
        m.rarity = number(row, "rarity", 1);
        m.attr = number(row, "attr", 0);
        m.centerX = number(row, "center_x", 16.0f);
        m.centerY = number(row, "center_y", 16.0f);
        // The centre has to be read first, because the foot and book points default to it:
        // center_y 20 without a foot_y gives foot_y 40.
        m.footX = number(row, "foot_x", m.centerX);
        m.footY = number(row, "foot_y", 2 * m.centerY);
        m.bookX = number(row, "book_x", m.centerX);
        m.bookY = number(row, "book_y", m.centerY);
        // A row without a code could not be looked up, so it is dropped.
        if (!m.code.empty()) data.monsters.push_back(m);
    }
    for (const auto& row : table(doc, "field"))
        data.fields.push_back({text(row, "id"), text(row, "map"), text(row, "name")});
    for (const auto& row : table(doc, "area"))
        data.areas.push_back({text(row, "code"), text(row, "map"), text(row, "name")});
    for (const auto& row : table(doc, "story"))
        data.stories.push_back({text(row, "code"), text(row, "boss"), text(row, "area")});
    for (const auto& row : table(doc, "tutorial"))
        data.lines.push_back({text(row, "id"), text(row, "face"), text(row, "message")});
    for (const auto& row : table(doc, "player")) addUnique(data.cages, text(row, "cage"));
    return data;
}

std::vector<std::string> MasterData::adventureAreas() const {
    std::vector<std::string> out;
    for (const auto& a : areas) addUnique(out, a.map);
    for (const auto& s : stories) addUnique(out, s.area);
    for (const auto& m : monsters) addUnique(out, m.bookArea);
    return out;
}

std::vector<std::string> MasterData::areaLineRegions() const {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        // A line with "se:" anywhere in its message is skipped, even if it also holds "area:".
        if (l.message.find("se:") != std::string::npos) continue;
        const auto at = l.message.find("area:");
        if (at == std::string::npos) continue;
        // The 5 is the length of "area:". For "area:cave:x" start is 5 and end is 9, giving
        // "cave"; with no closing colon the rest of the message is taken.
        const auto start = at + 5, end = l.message.find(':', start);
        addUnique(out, l.message.substr(start, end == std::string::npos ? std::string::npos : end - start));
    }
    return out;
}

std::vector<std::string> MasterData::facesOf(const std::string& prefix) const {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    for (const auto& l : lines)
        if (l.face.rfind(prefix, 0) == 0) addUnique(out, l.face);
    return out;
}

// The first row wins when codes repeat, and an unknown code gives nullptr. The pointer goes into
// the vector, so it is valid only while that vector is neither changed nor destroyed.
const MasterData::Monster* MasterData::monster(const std::string& code) const {
    for (const auto& m : monsters)
        if (m.code == code) return &m;
    return nullptr;
}

}  // namespace artgen
