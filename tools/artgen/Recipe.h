#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace artgen {

// Named settings of one picture ("label=OK color=green").
class Params {
  public:
    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    std::string get(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;

  private:
    std::map<std::string, std::string> values_;
};

// One region of an atlas as a recipe describes it: name, untrimmed size, painter and settings.
struct RegionSpec {
    std::string name;
    int width = 0, height = 0;
    std::string painter;
    Params params;
    bool trimmed() const { return params.getInt("trimmed") != 0; }
};

// A recipe file: region lines "name WxH painter key=value key="text with spaces"" and data
// directives "@directive key=value" that expand to regions drawn from the master data.
struct Recipe {
    std::vector<RegionSpec> regions;
    struct Directive {
        std::string name;
        Params params;
    };
    std::vector<Directive> directives;
};

// Reads a recipe; every "{var}" in it is replaced by vars[var] first.
Recipe readRecipe(const std::filesystem::path& file, const std::map<std::string, std::string>& vars);
// Splits "a b=c d="e f"" into words, keeping quoted text together (quotes removed).
std::vector<std::string> splitWords(const std::string& line);

}  // namespace artgen
