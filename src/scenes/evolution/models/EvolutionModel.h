#pragma once

#include <string>

#include "core/BaseModel.h"

namespace models::data {
struct StoryData;
struct TutorialData;
}  // namespace models::data

namespace scenes::evolution::models {

// The evolution scene's state for the whole run: the selected story row (its area draws the field, its
// boss is the cage before evolving, its opening and closing begin the two talks) and the talk's current
// line. Both stay set after the scene ends.
class EvolutionModel final : public core::BaseModel {
  public:
    void selectStory(const std::string& code);
    // Scene entry: hides the bars, shows the busy indicator, loads the atlases and completes the change.
    void init();
    // Scene end: lets go of the atlases.
    void dispose();
    // Makes the line of that id current and opens a talk on it. Without such a line the talk ends at
    // once, as if it had been played.
    void startTalkMessage(const std::string& id);
    // Moves to the line the current one names; a name without a line ends the talk.
    void progressTalkMessage();

    // The selected story, or none.
    ::models::data::StoryData* story() const { return _story; }
    // The current line, or none.
    const ::models::data::TutorialData* tutorialData() const { return _tutorialData; }

    // The form a cage evolves into: "cage02" from "cage01", "cage03" from "cage02", "" from any other.
    static std::string evolvedForm(const std::string& form);
    // The completion ids that end the talk before the evolution ("cage01_000", "cage02_000") and the
    // one after it ("cage01_001", "cage02_001").
    static bool endsFirstTalk(const std::string& id);
    static bool endsSecondTalk(const std::string& id);

  private:
    void endTalk();

    ::models::data::StoryData* _story = nullptr;
    const ::models::data::TutorialData* _tutorialData = nullptr;
    // The completion id of the talk under way, reported when its lines run out.
    std::string _talkEnd;
};

}  // namespace scenes::evolution::models
