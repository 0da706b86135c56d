#pragma once

#include "core/BaseView.h"

namespace scenes::adventure::views {

// The expedition scene's root: the field view and the first-catch banners that its mediator adds.
class AdventureView final : public core::BaseView {};

}  // namespace scenes::adventure::views
