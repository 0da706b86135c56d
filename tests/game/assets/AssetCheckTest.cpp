// Checks the built assets against what the game draws: every atlas and region it names, every picture
// the master data asks for, the texture format, and the start-up images.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Root of the built atlases and start-up images; the master data is read from the source tree
// instead.
const fs::path kAssets = testing_support::testAssetDir();

// Returns the bytes unchanged, and an empty string when the file cannot be opened, so callers test
// the size before they read any field.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the highest byte first, from at + 3 down to at: the bytes 00 08 00 00 give 2048. The cast
// keeps bytes from 0x80 up from being sign-extended over the rest. The caller makes sure that at +
// 4 bytes exist.
uint32_t le32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The same for the byte order of PNG, highest byte first: 00 00 02 80 gives 640.
uint32_t be32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// A picture's rectangle in the atlas, in pixels, and the untrimmed frame it was cut from. fx and
// fy are zero or negative: with w 50, fx -5 and fw 60 the picture fills columns 5 to 54 of a frame
// 60 wide. Without a frame these four are 0, so readers have to look at framed first.
struct Region {
    int x, y, w, h;
    bool framed;
    int fx, fy, fw, fh;
};

// A decoded texture with its named regions. pixels stays empty when the texture could not be
// decoded to its full size, and regions stays empty when the description could not be read.
struct Atlas {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;  // RGBA8, rows top to bottom
    std::map<std::string, Region> regions;
    // Takes atlas coordinates, not region ones, and checks no bounds; pixels must be filled. At
    // width 2048 the point (1, 2) reads byte (2 * 2048 + 1) * 4 + 3 = 16391.
    unsigned char alpha(int x, int y) const { return pixels[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

// Loads and validates one atlas pair; failures are reported as test failures.
Atlas loadAtlas(const std::string& id) {
    Atlas atlas;
    const std::string atf = readFile(kAssets / (id + ".atf"));
    // The header takes 20 bytes: the tag at 0, then four little-endian numbers at 4, 8, 12 and 16,
    // the last being the length of the zlib data after it. Stopping here keeps the reads below
    // inside the string.
    if (atf.size() < 20) {
        ADD_FAILURE() << "missing or short texture " << id << ".atf";
        return atlas;
    }
    EXPECT_EQ(atf.substr(0, 4), "GATF") << id;
    EXPECT_EQ(le32(atf, 4), 1u) << id;
    atlas.width = static_cast<int>(le32(atf, 8));
    atlas.height = static_cast<int>(le32(atf, 12));
    EXPECT_TRUE(atlas.width > 0 && atlas.width <= 2048 && atlas.height > 0 && atlas.height <= 2048) << id;
    const uint32_t payload = le32(atf, 16);
    // The compressed data has to end exactly at the end of the file, so both a cut file and
    // trailing bytes are reported.
    EXPECT_EQ(atf.size(), 20u + payload) << id;
    std::vector<unsigned char> pixels(static_cast<size_t>(atlas.width) * atlas.height * 4);
    // uncompress takes the room in the buffer through size and puts the number of bytes written
    // there. Too few bytes leave the result at Z_OK, which is why size is compared as well.
    uLongf size = pixels.size();
    EXPECT_EQ(uncompress(pixels.data(), &size, reinterpret_cast<const Bytef*>(atf.data() + 20), payload),
              Z_OK)
        << id;
    EXPECT_EQ(size, pixels.size()) << id;
    // Pixels are kept only when complete, so an empty vector tells the tests that there is nothing
    // to look at.
    if (size == pixels.size()) atlas.pixels = std::move(pixels);

    pugi::xml_document doc;
    if (!doc.load_file((kAssets / (id + ".xml")).c_str())) {
        ADD_FAILURE() << "missing or broken description " << id << ".xml";
        return atlas;
    }
    const auto root = doc.child("TextureAtlas");
    EXPECT_EQ(std::string(root.attribute("imagePath").as_string()), id + ".atf");
    for (const auto& sub : root.children("SubTexture")) {
        const std::string name = sub.attribute("name").as_string();
        // A missing attribute reads as 0, which is also a valid frame offset, so the presence of
        // frameX decides whether the region is framed.
        Region r{sub.attribute("x").as_int(),          sub.attribute("y").as_int(),
                 sub.attribute("width").as_int(),      sub.attribute("height").as_int(),
                 !sub.attribute("frameX").empty(),     sub.attribute("frameX").as_int(),
                 sub.attribute("frameY").as_int(),     sub.attribute("frameWidth").as_int(),
                 sub.attribute("frameHeight").as_int()};
        // emplace does not overwrite: of two regions with one name the first stays and the second
        // is reported.
        EXPECT_TRUE(atlas.regions.emplace(name, r).second) << id << ": " << name << " twice";
        EXPECT_TRUE(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= atlas.width &&
                    r.y + r.h <= atlas.height)
            << id << ": " << name << " lies outside the texture";
        if (r.framed) {
            // The picture starts at -fx in its frame and ends at w - fx: with w 50 and fx -5 the
            // frame must be at least 55 wide.
            EXPECT_TRUE(r.fx <= 0 && r.fy <= 0 && r.w - r.fx <= r.fw && r.h - r.fy <= r.fh)
                << id << ": " << name << " has a frame that does not hold it";
        }
    }
    return atlas;
}

// Atlases are loaded once per test program.
const Atlas& atlas(const std::string& id) {
    // Inserting into a std::map leaves references to its entries valid, so a test may hold one
    // atlas while it loads others. A faulty atlas is cached too, so its loading failures appear
    // only in the test that asks for it first.
    static std::map<std::string, Atlas> cache;
    const auto it = cache.find(id);
    if (it != cache.end()) return it->second;
    return cache.emplace(id, loadAtlas(id)).first->second;
}

// Asking for the atlas already validates it, so an empty list of names still checks the files.
// EXPECT goes on after a failure, so one run lists all missing names.
void expectRegions(const std::string& id, const std::vector<std::string>& names) {
    const Atlas& a = atlas(id);
    for (const auto& n : names) EXPECT_TRUE(a.regions.count(n)) << "atlas " << id << " lacks region " << n;
}

// Both ends are included. Numbers shorter than width get leading zeros and longer ones stay whole:
// numbered("gauge_bar_", 0, 26, 2) runs from gauge_bar_00 to gauge_bar_26.
std::vector<std::string> numbered(const std::string& prefix, int from, int to, int width = 1) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) {
        std::string n = std::to_string(i);
        out.push_back(prefix + std::string(std::max(0, width - static_cast<int>(n.size())), '0') + n);
    }
    return out;
}

// Parsed on first use and kept for the whole program. json::parse throws on a missing or malformed
// file, which fails the test that asked.
const json& masterData() {
    static const json doc = [] {
        std::ifstream in(fs::path(testing_support::sourceDir()) / "assets-src/data/master.json");
        return json::parse(in);
    }();
    return doc;
}

// A key that is absent or not an array gives an empty array, so callers can loop without a check.
// It is static because a reference to it is returned.
const json& table(const char* key) {
    static const json empty = json::array();
    const auto it = masterData().find(key);
    return it != masterData().end() && it->is_array() ? *it : empty;
}

// An absent key gives an empty string, which the tests treat as "nothing named"; a value of
// another type throws.
std::string text(const json& row, const char* key) {
    return row.value(key, std::string());
}

// The lists are kept by hand: a region that the game starts to draw is checked here only once its
// name is added. Names that come from the master data are checked in a separate test.
TEST(Assets, EveryAtlasAndRegionTheGameDrawsExists) {
    const std::vector<std::string> attributes = {"fire", "water", "tree", "light", "dark", "thunder"};
    std::vector<std::string> common = {"black",
                                       "window_dialogue",
                                       "back_title",
                                       "btn_ok",
                                       "btn_cancel",
                                       "btn_close",
                                       "btn_skip",
                                       "btn_facebook",
                                       "btn_twitter",
                                       "indicator",
                                       "header_back",
                                       "exp_gauge",
                                       "btn_profile",
                                       "setting",
                                       "banner640_100_01-2",
                                       "title_reward",
                                       "window_reward",
                                       "goldbag2",
                                       "meat",
                                       "gold",
                                       "arrow_down",
                                       "arrow_up",
                                       "heroine01",
                                       "window_newget",
                                       "treasurebox1",
                                       "treasurebox1_open"};
    for (const auto& a : attributes) common.push_back("attribute_icon_" + a);
    for (const auto& r : numbered("rareframe_b_", 1, 4)) common.push_back(r);
    for (const auto& r : numbered("rareframe_c_", 1, 4)) common.push_back(r);
    std::vector<std::string> home = {
        "digit_countdown", "digit_meat",       "btn_adventure",   "btn_adventure_gray",
        "btn_book",        "btn_book_gray",    "icon_attention",  "balloon_countdown",
        "fever_normal",    "fever_bonus",      "fever_gray",      "meat_cross",
        "back_fieldname",  "waiting",          "search_text",     "frame_face",
        "frame_message",   "title_expedition", "back_expedition", "back_area"};
    for (const auto& r : numbered("damage_normal_", 0, 9)) home.push_back(r);
    for (const auto& r : numbered("damage_critical_", 0, 9)) home.push_back(r);
    std::vector<std::string> chara = {"meat_big", "meat",   "shadow", "goldbag",
                                      "cage01",   "cage02", "cage03", "fairy03_1"};
    for (const auto& w : {"move1", "move2", "attack11", "attack12", "attack13", "attack21", "attack22",
                          "attack23", "attack3"})
        chara.push_back(std::string("chara_101_") + w);
    // The zero is part of the prefix, giving zuba_01 to zuba_04. Both the chara and the adventure
    // atlas must hold these four.
    const std::vector<std::string> slash = numbered("zuba_0", 1, 4);
    chara.insert(chara.end(), slash.begin(), slash.end());
    std::vector<std::string> adventure = {"eyecatch_complete", "title_result",  "window_result",
                                          "icon_new",          "powerup_down1", "powerup_down2",
                                          "maxpower_1",        "maxpower_2"};
    adventure.insert(adventure.end(), slash.begin(), slash.end());
    std::vector<std::string> config = {"title", "window", "btn_on", "btn_off", "link"};
    for (const auto& r : numbered("gauge_bar_", 0, 26, 2)) config.push_back(r);

    // Keyed by atlas id. An empty list, as for opening and ending, asks only that the atlas loads
    // and passes the checks of loadAtlas.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"common", common},
        {"title", {"back"}},
        {"home", home},
        {"chara", chara},
        {"story", {"frame", "back_result", "btn_next", "window_result"}},
        {"figure", {"heroine01", "mint01", "cage01", "cage02", "cage03"}},
        {"figure101", {"chara_101_00"}},
        {"background_event", {"event_20100", "event_30100"}},
        {"adventure", adventure},
        {"book",
         {"title_monster", "title_story", "title_achievement", "back_content", "back_tab", "tab_monster",
          "tab_story", "tab_achievement", "icon_attention", "back_story", "back_story_cleared",
          "back_achievement", "back_achievement_achieved", "gold", "meat", "back_detail", "window_detail",
          "rarity_on", "rarity_off"}},
        {"config", config},
        {"cage", {"title", "btn_back", "balloon_comment1"}},
        {"opening", {}},
        {"ending", {}},
    };
    for (const auto& [id, names] : expected) expectRegions(id, names);
    // These are loaded for validation alone; the faces named by tutorial lines are looked up in
    // them in the test of the master data.
    for (const auto& id : numbered("figure", 101, 106)) atlas(id);
}

// Strips are held to exact sizes, while the damage digits are separate regions that only have to
// match the size of their own 0. Resizing a strip therefore means changing the numbers here too.
TEST(Assets, NumbersHaveTheCellsTheirCountersCut) {
    const Atlas& home = atlas("home");
    const struct {
        const char* strip;
        int w, h;
    } strips[] = {{"digit_countdown", 240, 28}, {"digit_meat", 220, 26}};
    for (const auto& s : strips) {
        // ASSERT ends the test here, because at() below would throw for a missing name.
        ASSERT_TRUE(home.regions.count(s.strip)) << s.strip;
        const Region& r = home.regions.at(s.strip);
        EXPECT_EQ(r.w, s.w) << s.strip;
        EXPECT_EQ(r.h, s.h) << s.strip;
    }
    for (const std::string prefix : {"damage_normal_", "damage_critical_"}) {
        const auto first = home.regions.find(prefix + "0");
        ASSERT_NE(first, home.regions.end()) << prefix;
        for (int d = 1; d <= 9; ++d) {
            const auto it = home.regions.find(prefix + std::to_string(d));
            ASSERT_NE(it, home.regions.end()) << prefix << d;
            EXPECT_TRUE(it->second.w == first->second.w && it->second.h == first->second.h)
                << prefix << d << " differs in size";
        }
    }
}

// Follows each code in the master data to the picture it leads to. Area names from monsters, areas
// and stories are gathered in one set first, so each adventure atlas is checked once however many
// rows name it.
TEST(Assets, EveryMasterDataCodeHasItsPictures) {
    const Atlas& chara = atlas("chara");
    const Atlas& figure = atlas("figure");
    std::set<std::string> adventureAreas;
    for (const auto& m : table("monster")) {
        const std::string code = text(m, "code");
        SCOPED_TRACE("monster " + code);
        EXPECT_TRUE(figure.regions.count(code)) << "no book figure";
        for (const char* frame : {"_1", "_2"}) {
            const auto it = chara.regions.find(code + frame);
            if (it == chara.regions.end()) {
                ADD_FAILURE() << "no sprite frame " << code << frame;
                continue;
            }
            // The untrimmed frame holds the centre and the foot the data place on it.
            const Region& r = it->second;
            // Trimming makes w and h smaller than the picture the data were measured on: a sprite
            // 50 wide in a frame 60 wide allows a foot_x up to 60. Without a frame fw and fh are
            // 0, so the region's own size counts.
            const int fw = r.framed ? r.fw : r.w, fh = r.framed ? r.fh : r.h;
            EXPECT_LE(m.value("foot_x", 0.0), fw);
            EXPECT_LE(m.value("foot_y", 0.0), fh);
            EXPECT_LE(m.value("center_x", 0.0), fw);
            EXPECT_LE(m.value("center_y", 0.0), fh);
        }
        if (!text(m, "book_area").empty()) adventureAreas.insert(text(m, "book_area"));
    }
    for (const auto& a : table("area")) adventureAreas.insert(text(a, "map"));
    for (const auto& s : table("story")) {
        if (!text(s, "area").empty()) adventureAreas.insert(text(s, "area"));
        const std::string boss = text(s, "boss");
        if (boss.empty()) continue;
        // A boss whose name begins with "cage" is a single picture under that name; any other has
        // walking frames, of which the first must exist, so cage02 stays cage02 and a code X
        // becomes X_1.
        const std::string region = boss.rfind("cage", 0) == 0 ? boss : boss + "_1";
        EXPECT_TRUE(chara.regions.count(region)) << "story " << text(s, "code") << " boss " << region;
    }
    for (const auto& area : adventureAreas) {
        // Rows of the area table are added without a test for an empty name, so it is dropped
        // here.
        if (area.empty()) continue;
        SCOPED_TRACE("area " + area);
        expectRegions("adventure_" + area, {area + "_land"});
    }
    for (const auto& f : table("field"))
        expectRegions("background_" + text(f, "map"), {"bg_" + text(f, "map")});
    for (const auto& p : table("player"))
        EXPECT_TRUE(chara.regions.count(text(p, "cage"))) << "cage " << text(p, "cage");
    for (const auto& line : table("tutorial")) {
        const std::string face = text(line, "face"), message = text(line, "message");
        // The three characters after "chara_" choose the atlas: chara_101_00 is looked up in
        // figure101. The length test asks for something after the number; other faces are passed
        // over.
        if (face.size() > 9 && face.rfind("chara_1", 0) == 0)
            expectRegions("figure" + face.substr(6, 3), {face});
        const auto at = message.find("area:");
        // The name runs from after "area:" to the next colon or the end: "area:event_20100:x"
        // gives event_20100. With no colon, npos as the length takes the rest. Messages containing
        // "se:" are skipped.
        if (message.find("se:") == std::string::npos && at != std::string::npos) {
            const auto end = message.find(':', at + 5);
            expectRegions("background_event",
                          {message.substr(at + 5, end == std::string::npos ? end : end - at - 5)});
        }
    }
}

// The scene picture of the result window and the monster page draws an area's distant view and
// background from 180 px above its top and the land up from y 660, all at scale 4, and a figure centred
// at (295, 220): its top rows show the sky of the distant view (the background leaves them clear) and
// the land or the background hills lie under the feet of every figure drawn on that area.
TEST(Assets, EveryAreaShowsSkyAboveAndGroundUnderTheScenePicturesFigure) {
    // Collects, for each area, the monsters listed under it and the bosses of its stories; the set
    // drops a code named twice.
    std::map<std::string, std::set<std::string>> figures;
    for (const auto& m : table("monster")) figures[text(m, "book_area")].insert(text(m, "code"));
    for (const auto& s : table("story")) figures[text(s, "area")].insert(text(s, "boss"));
    const Atlas& book = atlas("figure");
    for (const auto& a : table("area")) {
        const std::string area = text(a, "map");
        SCOPED_TRACE(area);
        const Atlas& layers = atlas("adventure_" + area);
        const auto layer = layers.regions.find(area + "_background");
        const auto land = layers.regions.find(area + "_land");
        ASSERT_TRUE(layer != layers.regions.end() && land != layers.regions.end());
        // Whether the region, drawn from panel row `top` at scale 4 across from x 0, covers (x, y).
        const auto covers = [&](const Region& r, int top, int x, int y) {
            // One picture pixel covers 4 panel pixels, so with top -180 panel row 0 falls on
            // picture row 45. Columns wrap at the region's width, as the layer repeats sideways.
            // Division rounds towards zero, so rows just above the top would count as row 0
            // without the test y >= top.
            const int row = (y - top) / 4;
            return y >= top && row < r.h && layers.alpha(r.x + x / 4 % r.w, r.y + row) > 0;
        };
        // Steps of 4 visit each picture pixel once: panel rows 0 to 36 are rows 45 to 54 of the
        // background. ASSERT stops at the first covered one instead of reporting hundreds.
        for (int x = 0; x < 590; x += 4) {
            for (int y = 0; y < 40; y += 4) ASSERT_FALSE(covers(layer->second, -180, x, y)) << x << "," << y;
        }
        // The land stands with its bottom edge at 660: 50 rows at scale 4 begin at 460.
        const int landTop = 660 - 4 * land->second.h;
        for (const auto& code : figures[area]) {
            const auto figure = book.regions.find(code);
            // Skips empty bosses and codes without a book figure; missing monster figures are
            // reported by the test of the master data.
            if (figure == book.regions.end()) continue;
            const int scale = code.find("unit_") != std::string::npos ? 2 : 4;
            // Half the drawn height below the centre at 220, plus one picture pixel: a figure 64
            // high at scale 4 gives 220 + 128 + 4 = 352, at scale 2 it gives 288. Tall figures are
            // capped at 525.
            const int underFeet = std::min(525, 220 + figure->second.h * scale / 2 + 4);
            EXPECT_TRUE(covers(land->second, landTop, 295, underFeet) ||
                        covers(layer->second, -180, 295, underFeet))
                << code << " floats at y " << underFeet;
        }
    }
}

// Two kinds of monster must not share a body: the outlines of any two book figures of one size
// overlap by less than this share of their joint area.
TEST(Assets, NoTwoMonstersShareAnOutline) {
    constexpr double kMostOverlap = 0.85;
    const Atlas& figure = atlas("figure");
    // The outlines read alpha from the pixels, so a texture that failed to decode has to end the
    // test here.
    ASSERT_FALSE(figure.pixels.empty());
    struct Outline {
        std::string code;
        int w, h;
        std::vector<bool> solid;
    };
    std::vector<Outline> outlines;
    for (const auto& m : table("monster")) {
        const auto it = figure.regions.find(text(m, "code"));
        if (it == figure.regions.end()) continue;
        const Region& r = it->second;
        // Taken from the trimmed region, so empty margins do not count towards the size compared
        // below. Any alpha above 0 is solid.
        Outline o{it->first, r.w, r.h, std::vector<bool>(static_cast<size_t>(r.w) * r.h)};
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x)
                o.solid[static_cast<size_t>(y) * r.w + x] = figure.alpha(r.x + x, r.y + y) > 0;
        outlines.push_back(std::move(o));
    }
    for (size_t i = 0; i < outlines.size(); ++i)
        for (size_t j = i + 1; j < outlines.size(); ++j) {
            const Outline &a = outlines[i], &b = outlines[j];
            // Equal sizes make the two vectors equally long, with the same index meaning the same
            // pixel.
            if (a.w != b.w || a.h != b.h) continue;
            int both = 0, either = 0;
            for (size_t p = 0; p < a.solid.size(); ++p) {
                both += a.solid[p] && b.solid[p];
                either += a.solid[p] || b.solid[p];
            }
            // Shared pixels over joint pixels: of 100 joint ones, 84 shared pass and 86 fail. Two
            // blank figures fail as well, since 0 is not less than 0, and max keeps the message
            // from dividing by zero.
            EXPECT_LT(both, kMostOverlap * either) << a.code << " and " << b.code << " share an outline ("
                                                   << 100 * both / std::max(1, either) << "% overlap)";
        }
}

TEST(Assets, StartupImagesExistAtTheirSizes) {
    const struct {
        const char* file;
        uint32_t w, h;  // 0: any
    } images[] = {{"quen.png", 0, 0},
                  {"Default_2x.png", 640, 960},
                  {"Default_568h_2x.png", 640, 1136},
                  {"Default_667h_2x.png", 750, 1334},
                  {"Default_736h_3x.png", 1242, 2208},
                  {"Default_Portrait_2x_ipad.png", 1536, 2048},
                  {"wallpaper_top.png", 640, 0},
                  {"wallpaper_bottom.png", 640, 0}};
    for (const auto& img : images) {
        const std::string png = readFile(kAssets / "startup" / img.file);
        // The width is read from bytes 16 to 19 and the height from 20 to 23, behind the PNG
        // signature and the head of its first chunk, so the file must reach past them.
        ASSERT_GT(png.size(), 24u) << img.file << " is missing";
        // The first byte of the PNG signature is not a letter, so the name starts at 1.
        EXPECT_EQ(png.substr(1, 3), "PNG") << img.file;
        if (img.w) {
            EXPECT_EQ(be32(png, 16), img.w) << img.file;
        }
        if (img.h) {
            EXPECT_EQ(be32(png, 20), img.h) << img.file;
        }
    }
}

}  // namespace
