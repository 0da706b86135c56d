// artgen: paints the game's texture atlases and start-up images from the sources in assets-src/art.
//
//   artgen atlas ID --art DIR --data MASTER.json --font TTF [--out DIR] [--contact DIR]
//   artgen startup --art DIR --data MASTER.json --font TTF --out DIR
//   artgen regions ID --art DIR --data MASTER.json --font TTF   (lists the regions an atlas will hold)
//   artgen monsters --art DIR --data MASTER.json --font TTF --contact DIR [--codes m001,b04,...]
//     [--zoom N]
//     (one sheet of every monster, or of the codes given, as DIR/monsters.png)
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "AtlasBuilder.h"
#include "AtlasFiles.h"
#include "ContactSheet.h"
#include "StartupImages.h"

namespace {

struct Options {
    std::string command, id;
    std::map<std::string, std::string> values;
    std::string need(const std::string& key) const {
        const auto it = values.find(key);
        if (it == values.end()) throw std::runtime_error("missing --" + key);
        return it->second;
    }
};

Options parse(int argc, char** argv) {
    Options o;
    if (argc < 2) throw std::runtime_error("usage: artgen atlas ID | startup | regions ID [--key value ...]");
    o.command = argv[1];
    int i = 2;
    if (o.command != "startup" && o.command != "monsters") {
        if (argc < 3) throw std::runtime_error(o.command + " needs an atlas id");
        o.id = argv[i++];
    }
    for (; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        if (key.rfind("--", 0) != 0) throw std::runtime_error("unexpected " + key);
        o.values[key.substr(2)] = argv[i + 1];
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Options o = parse(argc, argv);
        artgen::ArtContext ctx{o.need("art"),
                               artgen::Palette::load(std::filesystem::path(o.need("art")) / "palette.txt"),
                               artgen::Font(o.need("font")),
                               artgen::MasterData::load(o.need("data")),
                               {}};
        ctx.pixmaps = artgen::Pixmaps::load(ctx.artDir / "pixmaps", ctx.palette);
        if (o.command == "atlas") {
            std::optional<std::filesystem::path> out, contact;
            if (o.values.count("out")) out = o.values.at("out");
            if (o.values.count("contact")) contact = o.values.at("contact");
            artgen::buildAtlas(o.id, ctx, out, contact);
        } else if (o.command == "startup") {
            artgen::writeStartupImages(ctx, o.need("out"));
        } else if (o.command == "monsters") {
            std::vector<std::string> codes;
            std::stringstream list(o.values.count("codes") ? o.values.at("codes") : "");
            for (std::string code; std::getline(list, code, ',');) codes.push_back(code);
            artgen::writePng(std::filesystem::path(o.need("contact")) / "monsters.png",
                             artgen::monsterSheet(
                                 ctx, codes, std::stoi(o.values.count("zoom") ? o.values.at("zoom") : "1")));
        } else if (o.command == "regions") {
            for (const auto& r : artgen::regionsOf(o.id, ctx))
                std::printf("%s %dx%d\n", r.name.c_str(), r.width, r.height);
        } else {
            throw std::runtime_error("unknown command " + o.command);
        }
        SDL_Quit();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
}
