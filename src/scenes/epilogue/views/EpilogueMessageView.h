#pragma once

#include "scenes/narrative/CaptionMessageView.h"

namespace scenes::epilogue::views {

// One caption of the epilogue.
class EpilogueMessageView final : public narrative::CaptionMessageView {};

}  // namespace scenes::epilogue::views
