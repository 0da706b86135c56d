#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Actor.h"

namespace core {

// Base of every model: a context-wide singleton that talks on the bus and loads lists of atlases.
class BaseModel : public framework::Actor {
  protected:
    // Loads the atlases one after another in list order and calls `callback` once after the last.
    // Atlases already loaded complete at once, so an all-loaded list calls back before returning.
    // A failed load shows the load-failure alert and ends the chain without calling back.
    void initTextures(std::vector<std::string> textures, std::function<void()> callback);
    void textureLoadFailed() const;
};

}  // namespace core
