/*
 * Builds a speaker's look from the first line of speakers.txt whose first word equals the name,
 * or, if no line matches or the file can't be opened, from a hash of the name.
 */
#include "Speakers.h"

#include <fstream>

#include "Hash.h"

namespace artgen {

Params speakerLook(const std::filesystem::path& artDir, const std::string& speaker) {
    std::ifstream in(artDir / "speakers.txt");
    std::string line;
    while (std::getline(in, line)) {
        const auto words = splitWords(line);
        if (words.empty() || words[0] != speaker) continue;
        Params p;
        for (size_t i = 1; i < words.size(); ++i) {
            // Words without an equals sign are skipped; the split is at the first one, so a value
            // may contain more.
            const auto eq = words[i].find('=');
            if (eq != std::string::npos) p.set(words[i].substr(0, eq), words[i].substr(eq + 1));
        }
        return p;
    }
    static const char* kHair[] = {"brown", "navy", "red", "gold", "teal", "grey"};
    static const char* kOutfit[] = {"blue", "green", "red", "purple", "orange", "teal"};
    static const char* kStyle[] = {"spiky", "long", "bob", "swept"};
    const uint32_t h = hash32(speaker);
    Params p;
    p.set("skin", "skin");
    // For example, h = 100 gives teal hair (100 % 6 = 4), spiky style (12 % 4 = 0), green eyes (1)
    // and a blue outfit (0).
    p.set("hair", kHair[h % 6]);
    p.set("style", kStyle[(h >> 3) % 4]);
    p.set("eyes", kOutfit[(h >> 6) % 6]);
    p.set("outfit", kOutfit[(h >> 9) % 6]);
    p.set("trim", "gold");
    return p;
}

}  // namespace artgen
