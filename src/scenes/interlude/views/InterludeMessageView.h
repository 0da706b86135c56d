#pragma once

#include "scenes/narrative/CaptionMessageView.h"

namespace scenes::interlude::views {

// One caption of the interlude.
class InterludeMessageView final : public narrative::CaptionMessageView {};

}  // namespace scenes::interlude::views
