// The "monster" painter: chooses a monster's body plan and looks (monsters.txt, its attribute and its
// code) and paints frame 1 or 2 of its field sprite, or (frame 0) its larger book figure.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>

#include "CreatureSizes.h"
#include "Hash.h"
#include "MonsterKit.h"

namespace artgen {

namespace {

using namespace monster;

const std::map<std::string, Plan>& plans() {
    static const std::map<std::string, Plan> p = {
        {"slime", slime},   {"ghost", ghost},       {"golem", golem},
        {"plant", plant},   {"mushroom", mushroom}, {"quadruped", quadruped},
        {"frog", frog},     {"serpent", serpent},   {"flyer", flyer},
        {"bug", bug},       {"fish", fish},         {"imp", imp},
        {"knight", knight}, {"spirit", spirit},     {"dragon", dragon},
        {"turtle", turtle}, {"octopus", octopus},   {"hermit", hermit}};
    return p;
}

struct Rule {
    bool byName;
    std::string word, plan;
    Params options;
};

std::vector<Rule> readRules(const std::filesystem::path& artDir) {
    std::ifstream in(artDir / "monsters.txt");
    if (!in) throw std::runtime_error("cannot read monsters.txt");
    std::vector<Rule> rules;
    std::string line;
    while (std::getline(in, line)) {
        const auto w = splitWords(line);
        if (w.size() < 3 || w[0][0] == '#') continue;
        Rule r{w[0] == "name", w[1], w[2], {}};
        if (!plans().count(r.plan)) throw std::runtime_error("monsters.txt: unknown plan " + r.plan);
        for (size_t i = 3; i < w.size(); ++i) {
            const auto eq = w[i].find('=');
            if (eq != std::string::npos) r.options.set(w[i].substr(0, eq), w[i].substr(eq + 1));
        }
        rules.push_back(std::move(r));
    }
    return rules;
}

const Rule& ruleFor(const MasterData::Monster& m, uint32_t hash, const std::filesystem::path& artDir) {
    static const std::vector<Rule> rules = readRules(artDir);
    for (const auto& r : rules)
        if (r.byName && m.name.find(r.word) != std::string::npos) return r;
    for (const auto& r : rules)
        if (!r.byName && m.type == r.word) return r;
    static std::vector<Rule> fallback;
    if (fallback.empty())
        for (const auto& [name, plan] : plans()) fallback.push_back({false, name, name, {}});
    return fallback[hash % fallback.size()];
}

const Ramp& rampFor(const ArtContext& ctx, int attr, int variant, bool accent) {
    // Each attribute has a few colour pairs (body, accent); the code chooses among them. The body
    // colours of one attribute are used by no other: fire is red and orange, water blue, wood
    // green, light pale and golden, dark purple and navy, thunder yellow with a stormy accent.
    static const char* kPairs[7][3][2] = {{{"grey", "brown"}, {"brown", "sand"}, {"sand", "grey"}},
                                          {{"red", "orange"}, {"orange", "red"}, {"red", "yellow"}},
                                          {{"blue", "ice"}, {"teal", "blue"}, {"ice", "blue"}},
                                          {{"green", "brown"}, {"green", "yellow"}, {"green", "pink"}},
                                          {{"pearl", "gold"}, {"sand", "gold"}, {"pearl", "pink"}},
                                          {{"purple", "grey"}, {"navy", "purple"}, {"purple", "red"}},
                                          {{"yellow", "navy"}, {"yellow", "purple"}, {"yellow", "blue"}}};
    const int a = attr >= 1 && attr <= 6 ? attr : 0;
    return ctx.ramp(kPairs[a][variant % 3][accent ? 1 : 0]);
}

Image monsterPainter(const RegionSpec& r, const ArtContext& ctx) {
    const std::string code = r.params.get("code");
    const int frame = r.params.getInt("frame", 1);
    MasterData::Monster m;
    if (const auto* found = ctx.data.monster(code)) m = *found;
    const auto [spriteW, spriteH] = spriteSize(m);
    const float k = static_cast<float>(r.width) / spriteW;
    const uint32_t h = hash32(code);
    const int variant = static_cast<int>((h >> 5) % 3);
    const Rule& rule = ruleFor(m, h, ctx.artDir);
    // A rule may name the colours itself ("colours=navy,purple": body and accent).
    const std::string named = rule.options.get("colours");
    auto colours = [&](bool accent) {
        if (named.empty()) return &rampFor(ctx, m.attr, variant, accent);
        const auto comma = named.find(',');
        return &ctx.ramp(accent ? named.substr(comma + 1) : named.substr(0, comma));
    };
    const Look L{colours(false),
                 colours(true),
                 &ctx.ramp("sand"),
                 code.rfind('b', 0) == 0 ? 1 : static_cast<int>((h >> 9) % 3),  // bosses glare
                 static_cast<int>((h >> 11) % 3),
                 static_cast<int>((h >> 13) % 4),
                 m.rarity,
                 h,
                 m.attr,
                 code.rfind('b', 0) == 0};
    Geo g;
    g.cx = m.centerX, g.cy = m.centerY;
    g.fy = std::min(m.footY, static_cast<float>(spriteH)) - 0.5f;
    g.hw = std::max(4.0f, std::min(m.centerX, spriteW - m.centerX) - 1.5f);
    g.hh = std::max(4.0f, std::min(g.fy - m.centerY, m.centerY - 1.0f));
    // Some kinds are a little smaller than their frame; a boss fills its own.
    const float size = L.boss ? 1.0f : 0.86f + ((h >> 15) % 8) * 0.02f;
    g.hw *= size, g.hh *= size;
    Sculpt s(r.width, r.height, k);
    const Plan plan = plans().at(rule.plan);
    const int pose = frame == 0 ? 1 : frame;
    if (code.find("unit_") != std::string::npos) {
        // A group: three smaller ones side by side, the middle one in front.
        Geo small = g;
        small.hw = g.hw * 0.5f, small.hh = g.hh * 0.55f;
        for (int i : {0, 2, 1}) {
            small.cx = g.cx + (i - 1) * g.hw * 0.62f;
            small.fy = g.fy - (i == 1 ? 0.0f : g.hh * 0.12f);
            plan(s, small, L, (pose + i) % 2 + 1, rule.options, ctx);
        }
    } else {
        plan(s, g, L, pose, rule.options, ctx);
    }
    if (frame == 0) draw::outline(s.img, ctx.color("ink"));
    return s.img;
}

}  // namespace

void addMonsterPainter(PainterRegistry& r) {
    r["monster"] = monsterPainter;
}

}  // namespace artgen
