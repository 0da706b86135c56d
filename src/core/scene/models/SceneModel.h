#pragma once

#include <string>

#include "core/BaseModel.h"

namespace core::scene::models {

// The name of the scene being shown, recorded when the cover has become fully dark.
class SceneModel : public BaseModel {
  public:
    void setSceneName(const std::string& name) { _name = name; }
    const std::string& getSceneName() const { return _name; }

  private:
    std::string _name;
};

}  // namespace core::scene::models
