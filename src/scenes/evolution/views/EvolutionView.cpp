/*
 * Stacks the scene's parts: one container for the field and the talk windows, and the skip button
 * above it. The field goes in first, so a talk window added later lies over it.
 */
#include "scenes/evolution/views/EvolutionView.h"

#include "scenes/evolution/views/EvolutionFieldView.h"
#include "scenes/evolution/views/EvolutionTalkView.h"
#include "scenes/narrative/SkipButton.h"

namespace scenes::evolution::views {

EvolutionView::EvolutionView()
    : _container(std::make_shared<platform::DisplayObjectContainer>()),
      _skipButton(narrative::SkipButton::make(common())) {
    addChild(_container);
    // Nothing ever shows it, so it takes no touches.
    _skipButton->setVisible(false);
    addChild(_skipButton);
}

void EvolutionView::startFieldPhase(const std::string& area, const std::string& boss) {
    _field = std::make_shared<EvolutionFieldView>(area, boss);
    _container->addChild(_field);
}

void EvolutionView::startTalkPhase(const std::string& form) {
    // The second talk gets a new window, as the cage's form is fixed on construction.
    _talk = std::make_shared<EvolutionTalkView>(form);
    _container->addChild(_talk);
}

void EvolutionView::completeTalkPhase() {
    // The window may already have been taken off the container when its talk ended, hence the
    // check for a parent.
    if (_talk && _talk->parent()) _talk->removeFromParent();
    _talk.reset();
}

}  // namespace scenes::evolution::views
