#pragma once

#include "scenes/epilogue/views/EpilogueMessageView.h"
#include "scenes/narrative/CaptionView.h"

namespace scenes::epilogue::views {

// The epilogue's screen: its captions over black, with the skip button.
class EpilogueView final : public narrative::CaptionView {
  public:
    EpilogueView() : CaptionView([] { return std::make_shared<EpilogueMessageView>(); }) {}
};

}  // namespace scenes::epilogue::views
