/*
 * Pairs each sound key with its embedded asset in one list, which serves both the registration at
 * start-up and the check of a key. A new sound needs a constant in SoundConst, one in SoundLinkage
 * and a row here.
 */
#include "core/sound/EmbeddedSounds.h"

#include <algorithm>

#include "core/sound/SoundConst.h"
#include "core/sound/SoundLinkage.h"

namespace core::sound {

const std::vector<EmbeddedSounds::Registration>& EmbeddedSounds::registrations() {
    // Built at the first call and shared by later ones. The 25 rows hold 22 different keys:
    // SE_ATTACK2, BGM_OPENING and BGM_BOSS repeat the key of another role. Each repeat names the
    // same asset as the first, so the order of the rows does not change what is heard.
    static const std::vector<Registration> registrations = {
        {SoundConst::BGM_TITLE, SoundLinkage::BGM_TITLE},
        {SoundConst::BGM_PROLOGUE, SoundLinkage::BGM_PROLOGUE},
        {SoundConst::BGM_CAGE, SoundLinkage::BGM_CAGE},
        {SoundConst::BGM_ADVENTURE, SoundLinkage::BGM_ADVENTURE},
        {SoundConst::BGM_OPENING, SoundLinkage::BGM_OPENING},
        {SoundConst::BGM_STAGE3, SoundLinkage::BGM_STAGE3},
        {SoundConst::BGM_STAGE4, SoundLinkage::BGM_STAGE4},
        {SoundConst::BGM_STAGE6, SoundLinkage::BGM_STAGE6},
        {SoundConst::BGM_BOSS, SoundLinkage::BGM_BOSS},
        {SoundConst::SE_OK, SoundLinkage::SE_OK},
        {SoundConst::SE_CANCEL, SoundLinkage::SE_CANCEL},
        {SoundConst::SE_ATTACK, SoundLinkage::SE_ATTACK},
        {SoundConst::SE_ATTACK2, SoundLinkage::SE_ATTACK2},
        {SoundConst::SE_CAPTURE, SoundLinkage::SE_CAPTURE},
        {SoundConst::SE_CLASH, SoundLinkage::SE_CLASH},
        {SoundConst::SE_ENCOUNT, SoundLinkage::SE_ENCOUNT},
        {SoundConst::SE_QUESTSTART, SoundLinkage::SE_QUESTSTART},
        {SoundConst::SE_BOXREWARD, SoundLinkage::SE_BOXREWARD},
        {SoundConst::SE_BOXDROP, SoundLinkage::SE_BOXDROP},
        {SoundConst::SE_BOSSFALL, SoundLinkage::SE_BOSSFALL},
        {SoundConst::SE_BOSSALERT, SoundLinkage::SE_BOSSALERT},
        {SoundConst::SE_WIN, SoundLinkage::SE_WIN},
        {SoundConst::SE_REVEAL_SSR, SoundLinkage::SE_REVEAL_SSR},
        {SoundConst::SE_FALL, SoundLinkage::SE_FALL},
        {SoundConst::SE_CALL, SoundLinkage::SE_CALL},
    };
    return registrations;
}

// Compares whole keys, not asset names: "se04_slash" is found, while "sounds.se04" and an empty
// string are not.
bool EmbeddedSounds::hasKey(const std::string& key) {
    const auto& all = registrations();
    return std::any_of(all.begin(), all.end(), [&key](const Registration& r) { return r.first == key; });
}

}  // namespace core::sound
