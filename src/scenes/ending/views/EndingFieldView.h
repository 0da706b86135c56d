/*
 * Gives the ending's field a type of its own, which EndingCommand can name beside its mediator.
 */
#pragma once

#include "scenes/narrative/PictureFieldView.h"

namespace scenes::ending::views {

// The ending's still.
class EndingFieldView final : public narrative::PictureFieldView {
  public:
    explicit EndingFieldView(const std::string& region) : PictureFieldView(region) {}
};

}  // namespace scenes::ending::views
