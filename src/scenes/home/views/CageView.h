#pragma once

#include <memory>

#include "core/BaseView.h"

namespace platform {
class SliceImage;
}
namespace scenes::home::models::data {
class Cage;
}

namespace scenes::home::views {

// The cage standing at the right edge of the home field; a tap on it opens the cage scene.
class CageView final : public core::BaseView {
  public:
    explicit CageView(const models::data::Cage& data);

    // Draws the cage as the record stands now.
    void update(const models::data::Cage& data);
    const std::shared_ptr<platform::SliceImage>& image() const { return _image; }

  private:
    std::shared_ptr<platform::SliceImage> _image;
};

}  // namespace scenes::home::views
