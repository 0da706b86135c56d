#pragma once

#include <memory>
#include <string>

#include "core/BaseView.h"
#include "platform/display/SliceImage.h"

namespace scenes::evolution::views {

class EvolutionFieldView;
class EvolutionTalkView;

// The evolution scene's root: a container for the field with the talk windows above it, and a skip
// button that is never shown.
class EvolutionView final : public core::BaseView {
  public:
    EvolutionView();

    // Puts a new field of the area with the cage form `boss` into the container.
    void startFieldPhase(const std::string& area, const std::string& boss);
    // Opens a new talk window for the cage form above the field and keeps it as the current talk.
    void startTalkPhase(const std::string& form);
    // Takes the current talk window away, if it is still there.
    void completeTalkPhase();

    const platform::SliceImagePtr& skipButton() const { return _skipButton; }
    const std::shared_ptr<EvolutionFieldView>& field() const { return _field; }
    const std::shared_ptr<EvolutionTalkView>& talk() const { return _talk; }

  private:
    std::shared_ptr<platform::DisplayObjectContainer> _container;
    std::shared_ptr<EvolutionFieldView> _field;
    std::shared_ptr<EvolutionTalkView> _talk;
    platform::SliceImagePtr _skipButton;
};

}  // namespace scenes::evolution::views
