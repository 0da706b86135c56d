#pragma once

#include <string>

#include "core/BaseModel.h"

namespace scenes::narrative {

// The model of a caption scene. The captions need only the atlas "common" and the font, both loaded at
// start-up, so a visit is ready at once.
class CaptionModel : public core::BaseModel {
  public:
    void init();
    void dispose() {}

  protected:
    explicit CaptionModel(std::string sceneName) : _sceneName(std::move(sceneName)) {}

  private:
    std::string _sceneName;
};

}  // namespace scenes::narrative
