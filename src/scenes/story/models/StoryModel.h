#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/BaseModel.h"

namespace models::data {
struct StoryData;
struct TutorialData;
}  // namespace models::data
namespace platform {
class DisplayObjectContainer;
}

namespace scenes::story::views {
class SkipButtonView;
}

namespace scenes::story::models {

// One boss episode: the story chosen before the scene change, the scene's loading, and the end of the
// episode, which on a full EXP bar is the level's first clear (level-up, new field, the boss granted).
class StoryModel final : public core::BaseModel {
  public:
    void selectStory(const std::string& code);
    void unlockStory(const std::string& code);
    // Scene entry: hides the bars, puts the (hidden) skip button on the root view, loads the atlases.
    void init(platform::DisplayObjectContainer& root);
    // Scene end: takes the skip button away and lets go of the atlases, the area pictures' too.
    void dispose(platform::DisplayObjectContainer& root);
    // The end of the episode; it acts once per visit of the scene.
    void completeClosingMessage();
    bool checkComplete(const std::string& id) const;
    // Whether this visit's episode has ended (its end acts once).
    bool isEnded() const { return _ended; }

    // The selected story, or none (a code without a row selects none).
    ::models::data::StoryData* story() const { return _story; }
    const std::shared_ptr<views::SkipButtonView>& skipButton() const { return _skipButton; }
    // The first line of the selected story's opening script, looked up at scene entry; none when the
    // script table lacks it.
    const ::models::data::TutorialData* openingLine() const { return _openingLine; }
    // The stories cleared so far (replayable from the book), in table order.
    std::vector<const ::models::data::StoryData*> getUnlockStoryList() const;

    // Where the game goes after a first clear: the interlude or the ending when their script is ready,
    // else home.
    std::string nextSceneName() const;

    // "boss" and the level's last two digits: the prefix of the story's script lines.
    static std::string figurePrefix(int level);

  private:
    void completeLoading();
    void grantFirstClear();
    void readyNextNarrative();

    ::models::data::StoryData* _story = nullptr;
    const ::models::data::TutorialData* _openingLine = nullptr;
    std::shared_ptr<views::SkipButtonView> _skipButton;
    bool _ended = false;
};

}  // namespace scenes::story::models
