#pragma once

#include "core/BaseModel.h"

namespace scenes::title::models {

// Loads the title's atlas and reports the scene ready; frees the atlas when the scene ends.
class TitleModel final : public core::BaseModel {
  public:
    void init();
    void dispose();
};

}  // namespace scenes::title::models
