/*
 * Reads small pictures drawn as text, one character per pixel, and stores them by name. Each file
 * is parsed line by line: a name and a legend come first, then the rows up to "end", at which
 * point the image is built. A missing folder simply gives an empty set.
 */
#include "Pixmaps.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "Palette.h"

namespace artgen {

Pixmaps Pixmaps::load(const std::filesystem::path& folder, const Palette& palette) {
    Pixmaps result;
    if (!std::filesystem::exists(folder)) return result;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // Directory order is unspecified. Sorting makes it repeatable which file wins when two define
    // the same name: the later one.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string line, name;
        std::map<char, Rgba> legend{{'.', Rgba{}}};
        std::vector<std::string> rows;
        bool inRows = false;
        // Builds the image from the collected rows, then resets name, rows and legend, so each
        // pixmap needs its own legend lines. They must come before "end", because characters are
        // resolved only here.
        auto finish = [&] {
            if (name.empty()) return;
            // The longest row sets the width: rows of 2 and 4 characters give an image 4 by 2, and
            // the short row sets only its first two pixels.
            size_t width = 0;
            for (const auto& r : rows) width = std::max(width, r.size());
            Image img(static_cast<int>(width), static_cast<int>(rows.size()));
            for (size_t y = 0; y < rows.size(); ++y)
                for (size_t x = 0; x < rows[y].size(); ++x) {
                    const auto it = legend.find(rows[y][x]);
                    if (it == legend.end())
                        throw std::runtime_error(file.string() + ": pixmap " + name + " uses unknown '" +
                                                 rows[y][x] + "'");
                    img.set(static_cast<int>(x), static_cast<int>(y), it->second);
                }
            result.maps_[name] = img;
            name.clear();
            rows.clear();
            legend = {{'.', Rgba{}}};
        };
        while (std::getline(in, line)) {
            // Inside the rows a line is taken as it stands, so '#' and blanks are pixels there,
            // not comments. Only a line that is exactly "end" closes them.
            if (inRows) {
                if (line == "end") {
                    inRows = false;
                    finish();
                } else {
                    rows.push_back(line);
                }
                continue;
            }
            std::istringstream words(line);
            std::string kind;
            if (!(words >> kind) || kind[0] == '#') continue;
            if (kind == "pixmap") {
                words >> name;
            } else if (kind == "legend") {
                std::string ch, colour;
                words >> ch >> colour;
                // Only the first character of the key counts, and '.' can be redefined too.
                legend[ch[0]] = palette.color(colour);
            } else if (kind == "rows") {
                inRows = true;
            }
        }
    }
    return result;
}

const Image& Pixmaps::get(const std::string& name) const {
    const auto it = maps_.find(name);
    if (it == maps_.end()) throw std::runtime_error("no pixmap named " + name);
    return it->second;
}

}  // namespace artgen
