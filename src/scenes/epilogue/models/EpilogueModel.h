#pragma once

#include "core/scene/SceneConst.h"
#include "scenes/narrative/CaptionModel.h"

namespace scenes::epilogue::models {

// The epilogue's visits: ready at once.
class EpilogueModel final : public narrative::CaptionModel {
  public:
    EpilogueModel() : CaptionModel(core::scene::SceneConst::EPILOGUE) {}
};

}  // namespace scenes::epilogue::models
