#pragma once

#include "core/scene/SceneConst.h"
#include "scenes/narrative/CaptionModel.h"

namespace scenes::interlude::models {

// The interlude's visits: ready at once.
class InterludeModel final : public narrative::CaptionModel {
  public:
    InterludeModel() : CaptionModel(core::scene::SceneConst::INTERLUDE) {}
};

}  // namespace scenes::interlude::models
