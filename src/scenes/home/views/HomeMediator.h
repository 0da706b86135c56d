#pragma once

#include <string>

#include "core/BaseMediator.h"
#include "scenes/home/views/HomeView.h"

namespace scenes::home::views {

// The home screen's controller. Entering it rebuilds the field, plays the field's music, shows the bars
// and runs the level's first scripts (or brings the boss back when the EXP bar is full); it keeps the
// menu, cage and config buttons off while the hero attacks; it shows heroine messages and first-capture
// banners; leaving it saves every store and takes the home scene down.
class HomeMediator final : public core::BaseMediator<HomeView> {
  public:
    static inline const char* const MENU_TUTORIAL = "stage01_201";
    static inline const char* const FEVER_TUTORIAL = "stage01_101";
    // The level row's first script id: "stage" + the row's level as two digits + "_001".
    static std::string levelScriptId(int level);

    void onRegister() override;
    void onRemove() override;

  private:
    bool isComplete(const std::string& id) const;
    bool isReady(const std::string& id) const;
    bool isExpFilled() const;
    std::int64_t expInLevel() const;
    void runEntryScripts();
    void checkLevelScript();
    void onTutorialComplete(const std::string& id);
    void onAttackComplete();
    void setButtons(bool enabled);
    void startScript(const std::string& id);
};

}  // namespace scenes::home::views
