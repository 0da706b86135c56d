#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "Image.h"

namespace artgen {

class Palette;

// Small hand-drawn pictures kept as text: a legend of characters to palette colours and rows of
// characters ("." is transparent). File format:
//   pixmap NAME
//   legend o ink
//   rows
//   ..oo..
//   end
class Pixmaps {
  public:
    static Pixmaps load(const std::filesystem::path& folder, const Palette& palette);
    const Image& get(const std::string& name) const;
    bool has(const std::string& name) const { return maps_.count(name) != 0; }

  private:
    std::map<std::string, Image> maps_;
};

}  // namespace artgen
