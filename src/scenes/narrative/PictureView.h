#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/BaseView.h"

namespace scenes::narrative {

class PictureFieldView;

// The root view of a picture scene: one container that holds the picture.
class PictureView : public core::BaseView {
  public:
    using FieldFactory = std::function<std::shared_ptr<PictureFieldView>(const std::string& region)>;

    // Empties the view and adds a new picture of that region, of the scene's own class.
    void startFieldPhase(const std::string& region);

  protected:
    explicit PictureView(FieldFactory makeField) : _makeField(std::move(makeField)) {}

  private:
    FieldFactory _makeField;
};

}  // namespace scenes::narrative
