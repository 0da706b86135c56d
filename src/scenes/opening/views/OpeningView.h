/*
 * Gives the shared root view a factory for the opening's field view, so that startFieldPhase() can
 * build one without knowing its class.
 */
#pragma once

#include "scenes/narrative/PictureView.h"
#include "scenes/opening/views/OpeningFieldView.h"

namespace scenes::opening::views {

// The opening's screen.
class OpeningView final : public narrative::PictureView {
  public:
    OpeningView()
        : PictureView([](const std::string& region) { return std::make_shared<OpeningFieldView>(region); }) {}
};

}  // namespace scenes::opening::views
