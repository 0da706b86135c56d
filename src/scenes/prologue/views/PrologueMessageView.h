#pragma once

#include "scenes/narrative/CaptionMessageView.h"

namespace scenes::prologue::views {

// One caption of the prologue.
class PrologueMessageView final : public narrative::CaptionMessageView {};

}  // namespace scenes::prologue::views
