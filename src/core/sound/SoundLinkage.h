/*
 * Names the embedded asset behind each sound role. These names are used when EmbeddedSounds pairs
 * them with the keys for registration; requests to play go by the key.
 */
#pragma once

#include <string>

namespace core::sound {

// The embedded sound asset of each role, under the role names of SoundConst.
class SoundLinkage {
  public:
    SoundLinkage();

    static inline const std::string SE_OK = "sounds.se03";
    static inline const std::string SE_CANCEL = "sounds.se02";
    static inline const std::string SE_ATTACK = "sounds.se04";
    // Must equal SE_ATTACK as long as the two roles share a key: with different assets the later
    // registration would win for both.
    static inline const std::string SE_ATTACK2 = "sounds.se04";
    static inline const std::string SE_CAPTURE = "sounds.se07";
    static inline const std::string SE_CLASH = "sounds.se08";
    // Asset names cannot be worked out from the keys by one rule: this one belongs to
    // "se_encount", while "j01_start1" goes with "sounds.j01".
    static inline const std::string SE_ENCOUNT = "sounds.Encount";
    static inline const std::string SE_QUESTSTART = "sounds.j01";
    static inline const std::string SE_BOXREWARD = "sounds.se01";
    static inline const std::string SE_BOXDROP = "sounds.se06";
    static inline const std::string SE_BOSSFALL = "sounds.se05";
    static inline const std::string SE_BOSSALERT = "sounds.j03";
    static inline const std::string SE_WIN = "sounds.j04";
    static inline const std::string SE_REVEAL_SSR = "sounds.se09";
    static inline const std::string SE_FALL = "sounds.se10";
    static inline const std::string SE_CALL = "sounds.se11";
    static inline const std::string BGM_TITLE = "sounds.bgm007";
    static inline const std::string BGM_PROLOGUE = "sounds.bgm009";
    static inline const std::string BGM_CAGE = "sounds.bgm008";
    static inline const std::string BGM_ADVENTURE = "sounds.bgm002";
    // Tied to BGM_CAGE, whose key this role shares.
    static inline const std::string BGM_OPENING = "sounds.bgm008";
    static inline const std::string BGM_STAGE3 = "sounds.bgm003";
    static inline const std::string BGM_STAGE4 = "sounds.bgm004";
    static inline const std::string BGM_STAGE6 = "sounds.bgm006";
    // Tied to BGM_ADVENTURE in the same way, so change both together or split the keys first.
    static inline const std::string BGM_BOSS = "sounds.bgm002";
};

}  // namespace core::sound
