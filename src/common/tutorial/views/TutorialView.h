#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_set>

#include "core/BaseView.h"
#include "models/data/TutorialData.h"

namespace platform {
class SliceImage;
class TextField;
}  // namespace platform

namespace common::tutorial::views {

// The script overlay: a nearly invisible backdrop that takes every touch, the speaker's figure in the
// middle of the screen and the message frame with its text in the lower part.
class TutorialView final : public core::BaseView {
  public:
    explicit TutorialView(const ::models::data::TutorialData& line);

    // Makes the line current, shows its speaker and lays out its message with nothing of it revealed.
    void update(const ::models::data::TutorialData& line);
    // Draws the message's first `characters` characters.
    void revealMessage(std::size_t characters);
    const ::models::data::TutorialData& data() const { return _data; }

  protected:
    void onDispose() override;

  private:
    void showFigure(const std::string& face);

    ::models::data::TutorialData _data;
    std::unordered_set<std::string> _missingFaces;
    std::shared_ptr<platform::DisplayObjectContainer> _figureContainer;
    std::shared_ptr<platform::SliceImage> _figure;
    std::shared_ptr<platform::SliceImage> _frame;
    std::shared_ptr<platform::TextField> _message;
};

}  // namespace common::tutorial::views
