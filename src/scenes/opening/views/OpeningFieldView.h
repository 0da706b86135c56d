/*
 * Passes the region on to the shared picture view, under a class of its own that OpeningCommand
 * can pair with a mediator.
 */
#pragma once

#include "scenes/narrative/PictureFieldView.h"

namespace scenes::opening::views {

// The opening's still.
class OpeningFieldView final : public narrative::PictureFieldView {
  public:
    explicit OpeningFieldView(const std::string& region) : PictureFieldView(region) {}
};

}  // namespace scenes::opening::views
