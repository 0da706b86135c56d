#pragma once

#include <string>

#include "core/BaseMediator.h"
#include "platform/time/Timer.h"
#include "scenes/story/views/StoryView.h"

namespace models::data {
struct MonsterData;
}

namespace scenes::story::views {

// Starts the story field when the scene is shown, runs the opening and closing scripts when the field
// asks for them, and brings in the result screen after a first clear.
class StoryMediator final : public core::BaseMediator<StoryView> {
  public:
    void onRegister() override;
    void onRemove() override;

  private:
    // Starts a script; a script that has no first line counts as finished at once.
    void startScript(const std::string& id, const framework::Event& finished);
    void onScriptComplete(const std::string& id);
    void showResult();

    const ::models::data::MonsterData* _boss = nullptr;
    platform::Timer _resultDelay;
};

}  // namespace scenes::story::views
