#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/Actor.h"

namespace core {

// Base of every model: a context-wide singleton that talks on the bus and loads lists of atlases.
class BaseModel : public framework::Actor {
  public:
    // A model that is gone (with its context) holds no atlas any more.
    ~BaseModel() override;

  protected:
    // Loads the atlases one after another in list order and calls `callback` once after the last.
    // Atlases already loaded complete at once, so an all-loaded list calls back before returning.
    // A failed load shows the load-failure alert and ends the chain without calling back.
    // The model holds every atlas of the list until `disposeTextures`.
    void initTextures(std::vector<std::string> textures, std::function<void()> callback);
    // Holds an atlas that one of the model's views loads later.
    void holdTexture(const std::string& id);
    // Lets go of every atlas the model holds but those in `kept`: an atlas that no other screen holds
    // is freed, and loads this model started and still waits for call nothing back.
    void disposeTextures(const std::vector<std::string>& kept = {});
    void textureLoadFailed() const;

  private:
    std::vector<std::string> _heldTextures;
    // Moves on with every `disposeTextures`; a chain of loads started before then stops.
    std::uint64_t _textureGeneration = 0;
};

}  // namespace core
