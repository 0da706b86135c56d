/*
 * Turns recipe text into regions and directives, one line at a time. Variables are filled in
 * first, then the line is split into words, and the first word decides whether it is skipped, kept
 * as a directive or read as a region. The remaining words become Params, whose values stay text
 * until a painter asks for a number. Malformed lines throw with file name and line number.
 */
#include "Recipe.h"

#include <fstream>
#include <stdexcept>

namespace artgen {

// The fallback is for a missing key only; "label=" yields an empty string.
std::string Params::get(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

// Text that does not start with a number makes std::stoi throw here, when a painter asks, not
// while the recipe is read.
int Params::getInt(const std::string& key, int fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : std::stoi(it->second);
}

float Params::getFloat(const std::string& key, float fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : std::stof(it->second);
}

std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    // any marks a started word, so "" counts as an empty word while repeated spaces add none.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word.push_back(c);
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

namespace {

std::string substitute(std::string line, const std::map<std::string, std::string>& vars) {
    for (const auto& [key, value] : vars) {
        const std::string mark = "{" + key + "}";
        // The search goes on behind the inserted value, so a value containing its own mark cannot
        // loop forever.
        for (size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, at + value.size()))
            line.replace(at, mark.size(), value);
    }
    return line;
}

Params paramsOf(const std::vector<std::string>& words, size_t from, const std::string& where) {
    Params p;
    for (size_t i = from; i < words.size(); ++i) {
        const auto eq = words[i].find('=');
        if (eq == std::string::npos)
            throw std::runtime_error(where + ": expected key=value, got " + words[i]);
        // Only the first '=' splits, so values may contain more; a repeated key keeps its last
        // value.
        p.set(words[i].substr(0, eq), words[i].substr(eq + 1));
    }
    return p;
}

}  // namespace

Recipe readRecipe(const std::filesystem::path& file, const std::map<std::string, std::string>& vars) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read recipe " + file.string());
    Recipe recipe;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Substitution precedes splitting, so a value with spaces needs quotes around its mark.
        const auto words = splitWords(substitute(line, vars));
        if (words.empty() || words[0][0] == '#') continue;
        const std::string where = file.filename().string() + ":" + std::to_string(number);
        if (words[0][0] == '@') {
            recipe.directives.push_back({words[0].substr(1), paramsOf(words, 1, where)});
            continue;
        }
        if (words.size() < 3) throw std::runtime_error(where + ": expected name WxH painter");
        RegionSpec spec;
        spec.name = words[0];
        const auto x = words[1].find('x');
        if (x == std::string::npos) throw std::runtime_error(where + ": bad size " + words[1]);
        spec.width = std::stoi(words[1].substr(0, x));
        spec.height = std::stoi(words[1].substr(x + 1));
        spec.painter = words[2];
        spec.params = paramsOf(words, 3, where);
        recipe.regions.push_back(std::move(spec));
    }
    return recipe;
}

}  // namespace artgen
