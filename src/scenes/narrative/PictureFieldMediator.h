#pragma once

#include <string>

#include "core/BaseMediator.h"
#include "platform/time/Timeline.h"
#include "scenes/narrative/PictureFieldView.h"
#include "scenes/narrative/PictureStory.h"

namespace common::tutorial::events {
class TutorialEvent;
}

namespace scenes::narrative {

// Uncovers a picture scene's still over 1 s of game ticks, then runs its scripts over it one after
// another, each started even if it was seen before. The end of the last script unlocks the scene's
// story and leads on, once. A script whose first row is missing counts as ended at once, so that the
// scene always goes on.
class PictureFieldMediator : public core::BaseMediator<PictureFieldView> {
  public:
    static constexpr double FADE_SECONDS = 1;

    void onRegister() override;
    void onRemove() override;

    // Sends the forced start of the script that begins with that row.
    void startMessage(const std::string& id);
    void onCompleteTutorial(const common::tutorial::events::TutorialEvent& event);

  protected:
    explicit PictureFieldMediator(const PictureStory& story) : _story(story) {}

  private:
    void finish();

    const PictureStory& _story;
    platform::Timeline _fade;
    bool _finished = false;
};

}  // namespace scenes::narrative
