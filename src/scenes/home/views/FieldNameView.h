#pragma once

#include <memory>

#include "core/BaseView.h"

namespace models::data {
struct FieldData;
}
namespace platform {
class SliceImage;
class TextField;
}  // namespace platform

namespace scenes::home::views {

// The banner that names the field: a plate across the lower half of the field with the name on it.
class FieldNameView final : public core::BaseView {
  public:
    static constexpr float CENTRE_X = 320, CENTRE_Y = 540;

    explicit FieldNameView(const ::models::data::FieldData& field);

    const std::shared_ptr<platform::TextField>& nameText() const { return _name; }

  private:
    std::shared_ptr<platform::SliceImage> _plate;
    std::shared_ptr<platform::TextField> _name;
};

}  // namespace scenes::home::views
