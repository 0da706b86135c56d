#pragma once

#include "scenes/narrative/PictureSkipButtonView.h"

namespace scenes::opening::views {

// The opening's skip button.
class SkipButtonView final : public narrative::PictureSkipButtonView {};

}  // namespace scenes::opening::views
