#pragma once

#include <string>

namespace core::scene {

// The names of the game's scenes: the only names a scene change accepts.
class SceneConst {
  public:
    SceneConst();

    static inline const std::string TITLE = "title";
    static inline const std::string PROLOGUE = "prologue";
    static inline const std::string OPENING = "opening";
    static inline const std::string INTERLUDE = "interlude";
    static inline const std::string ENDING = "ending";
    static inline const std::string EPILOGUE = "epilogue";
    static inline const std::string STORY = "story";
    static inline const std::string EVOLUTION = "evolution";
    static inline const std::string HOME = "home";
    static inline const std::string CAGE = "cage";
    static inline const std::string ADVENTURE = "adventure";
};

}  // namespace core::scene
