#pragma once

#include "core/scene/SceneConst.h"
#include "scenes/narrative/CaptionModel.h"

namespace scenes::prologue::models {

// The prologue's visits: ready at once.
class PrologueModel final : public narrative::CaptionModel {
  public:
    PrologueModel() : CaptionModel(core::scene::SceneConst::PROLOGUE) {}
};

}  // namespace scenes::prologue::models
