#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/texture/AssetLoader.h"
#include "platform/app/MainThreadQueue.h"
#include "platform/loader/FakeLoader.h"
#include "platform/render/AtfImage.h"
#include "platform/render/Bitmap.h"

namespace testing_support {

// Asset files for tests, served by a fake loader that the atlas and font factories read through while
// this object lives. `settle` runs the loader's answers (and whatever they trigger) to the end.
class FakeAssets {
  public:
    struct Region {
        std::string name;
        int x, y, width, height;
        // A trimmed region's frame: x and y zero or below, the untrimmed size.
        bool trimmed = false;
        int frameX = 0, frameY = 0, frameWidth = 0, frameHeight = 0;
    };

    FakeAssets() {
        core::texture::AssetLoader::install(
            std::shared_ptr<platform::Loader>(std::shared_ptr<void>(), &loader));
    }
    ~FakeAssets() { core::texture::AssetLoader::install(nullptr); }
    FakeAssets(const FakeAssets&) = delete;
    FakeAssets& operator=(const FakeAssets&) = delete;

    // The pair id.atf and id.xml: a texture of the given size filled with `argb`, and the regions.
    void addAtlas(const std::string& id, const std::vector<Region>& regions, int width = 64, int height = 64,
                  std::uint32_t argb = 0xFFFFFFFF) {
        addAtlas(id, regions, platform::Bitmap(width, height, argb));
    }
    // The same with a texture of the given picture.
    void addAtlas(const std::string& id, const std::vector<Region>& regions,
                  const platform::Bitmap& picture) {
        atlasesServed().insert(id);
        const auto atf = platform::AtfImage::encode(picture);
        loader.set(id + ".atf", std::string(atf.begin(), atf.end()));
        std::string xml = "<TextureAtlas imagePath=\"" + id + ".atf\">";
        for (const Region& r : regions) {
            xml += "<SubTexture name=\"" + r.name + "\" x=\"" + std::to_string(r.x) + "\" y=\"" +
                   std::to_string(r.y) + "\" width=\"" + std::to_string(r.width) + "\" height=\"" +
                   std::to_string(r.height) + "\"";
            if (r.trimmed) {
                xml += " frameX=\"" + std::to_string(r.frameX) + "\" frameY=\"" + std::to_string(r.frameY) +
                       "\" frameWidth=\"" + std::to_string(r.frameWidth) + "\" frameHeight=\"" +
                       std::to_string(r.frameHeight) + "\"";
            }
            xml += "/>";
        }
        loader.set(id + ".xml", xml + "</TextureAtlas>");
    }

    // The pair fonts/id.png and fonts/id.fnt of a one-glyph font.
    void addFont(const std::string& id) {
        fontsServed().insert(id);
        const auto png = platform::Bitmap(8, 8, 0xFFFFFFFF).encodePng();
        loader.set("fonts/" + id + ".png", std::string(png.begin(), png.end()));
        loader.set(
            "fonts/" + id + ".fnt",
            "<font><info face=\"" + id +
                "\" size=\"8\"/><common lineHeight=\"8\" base=\"7\"/>"
                "<chars><char id=\"65\" x=\"0\" y=\"0\" width=\"8\" height=\"8\" xoffset=\"0\" yoffset=\"0\" "
                "xadvance=\"8\" page=\"0\"/></chars></font>");
    }

    // Every atlas and font id any of these objects has served in this process.
    static std::set<std::string>& atlasesServed() {
        static std::set<std::string> ids;
        return ids;
    }
    static std::set<std::string>& fontsServed() {
        static std::set<std::string> ids;
        return ids;
    }

    void settle() {
        while (!queue.empty()) queue.drain();
    }

    platform::MainThreadQueue queue;
    platform::FakeLoader loader{queue};
};

}  // namespace testing_support
