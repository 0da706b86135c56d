#pragma once

#include "core/BaseView.h"

namespace models::data {
struct AreaData;
}

namespace scenes::adventure::views {

// A plate with the area's name, shown for a moment.
class AreaNameView final : public core::BaseView {
  public:
    explicit AreaNameView(const ::models::data::AreaData& area);
};

}  // namespace scenes::adventure::views
