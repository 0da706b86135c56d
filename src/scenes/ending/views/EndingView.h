#pragma once

#include "scenes/ending/views/EndingFieldView.h"
#include "scenes/narrative/PictureView.h"

namespace scenes::ending::views {

// The ending's screen.
class EndingView final : public narrative::PictureView {
  public:
    // The base takes a maker, so it can create the ending's field type without knowing it.
    EndingView()
        : PictureView([](const std::string& region) { return std::make_shared<EndingFieldView>(region); }) {}
};

}  // namespace scenes::ending::views
