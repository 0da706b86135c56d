#pragma once

#include "scenes/narrative/CaptionView.h"
#include "scenes/prologue/views/PrologueMessageView.h"

namespace scenes::prologue::views {

// The prologue's screen: its captions over black, with the skip button.
class PrologueView final : public narrative::CaptionView {
  public:
    PrologueView() : CaptionView([] { return std::make_shared<PrologueMessageView>(); }) {}
};

}  // namespace scenes::prologue::views
