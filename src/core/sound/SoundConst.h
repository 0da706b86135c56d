/*
 * Gives each sound role the key under which its asset is registered and played. EmbeddedSounds
 * joins a key to the SoundLinkage constant of the same role, so a key added here is silent until
 * it has a row there.
 */
#pragma once

#include <string>

namespace core::sound {

// The sound keys by their role in the game. Some keys serve two roles.
class SoundConst {
  public:
    SoundConst();

    static inline const std::string SE_OK = "se03_action";
    static inline const std::string SE_CANCEL = "se02_cancel";
    static inline const std::string SE_ATTACK = "se04_slash";
    // Equal to SE_ATTACK, so both roles play one sound. To part them, give this role a new key as
    // well as a new asset.
    static inline const std::string SE_ATTACK2 = "se04_slash";
    static inline const std::string SE_CAPTURE = "se07_collect";
    static inline const std::string SE_CLASH = "se08_use_item";
    static inline const std::string SE_ENCOUNT = "se_encount";
    static inline const std::string SE_QUESTSTART = "j01_start1";
    static inline const std::string SE_BOXREWARD = "se01_get";
    static inline const std::string SE_BOXDROP = "se06_death_boss";
    static inline const std::string SE_BOSSFALL = "se05_fall1";
    static inline const std::string SE_BOSSALERT = "j03_warning_boss";
    static inline const std::string SE_WIN = "j04_clear";
    static inline const std::string SE_REVEAL_SSR = "se09_get_boss";
    static inline const std::string SE_FALL = "se10_fall2";
    static inline const std::string SE_CALL = "se11_call_03";
    static inline const std::string BGM_TITLE = "bgm007";
    static inline const std::string BGM_PROLOGUE = "bgm009";
    static inline const std::string BGM_CAGE = "bgm008";
    static inline const std::string BGM_ADVENTURE = "bgm002";
    // Shares its key with BGM_CAGE, so a stop request by this key cannot tell the two roles apart.
    static inline const std::string BGM_OPENING = "bgm008";
    static inline const std::string BGM_STAGE3 = "bgm003";
    static inline const std::string BGM_STAGE4 = "bgm004";
    static inline const std::string BGM_STAGE6 = "bgm006";
    // Shares its key with BGM_ADVENTURE.
    static inline const std::string BGM_BOSS = "bgm002";
};

}  // namespace core::sound
