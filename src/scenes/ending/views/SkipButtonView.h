#pragma once

#include "scenes/narrative/PictureSkipButtonView.h"

namespace scenes::ending::views {

// The ending's skip button.
class SkipButtonView final : public narrative::PictureSkipButtonView {};

}  // namespace scenes::ending::views
