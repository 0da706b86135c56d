#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

// The parts of the master-data document that decide which pictures exist and how they look.
struct MasterData {
    struct Monster {
        std::string code, name, type, bookArea;
        int rarity = 1, attr = 0;
        float centerX = 16, centerY = 16, footX = 16, footY = 32, bookX = 16, bookY = 16;
    };
    struct Field {
        std::string id, map, name;
    };
    struct Area {
        std::string code, map, name;
    };
    struct Story {
        std::string code, boss, area;
    };
    struct Line {
        std::string id, face, message;
    };
    std::vector<Monster> monsters;
    std::vector<Field> fields;
    std::vector<Area> areas;
    std::vector<Story> stories;
    std::vector<Line> lines;
    std::vector<std::string> cages;  // cage codes of the player rows, in first-appearance order

    static MasterData load(const std::filesystem::path& file);

    // Every X that names an atlas "adventure_" + X: area maps, story areas, monster book areas.
    std::vector<std::string> adventureAreas() const;
    // Region names of the area lines ("area:" + region + ":" ...), in first-appearance order.
    std::vector<std::string> areaLineRegions() const;
    // Faces of the script lines beginning with the prefix (e.g. "chara_101"), in first-appearance order.
    std::vector<std::string> facesOf(const std::string& prefix) const;
    const Monster* monster(const std::string& code) const;
};

}  // namespace artgen
