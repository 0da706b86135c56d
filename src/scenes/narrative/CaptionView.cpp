/*
 * Stacks the caption container under the skip button and fills the container on demand through the
 * factory that the scene passes in.
 */
#include "scenes/narrative/CaptionView.h"

#include "scenes/narrative/CaptionMessageView.h"
#include "scenes/narrative/SkipButton.h"

namespace scenes::narrative {

CaptionView::CaptionView(MessageFactory makeMessage)
    : _makeMessage(std::move(makeMessage)), _container(std::make_shared<platform::DisplayObjectContainer>()) {
    addChild(_container);
    _skipButton = SkipButton::make(common());
    addChild(_skipButton);
}

void CaptionView::startMessagePhase() {
    // Emptied first, so that a repeated call replaces the caption instead of laying a second one
    // over it.
    _container->removeChildren();
    _container->addChild(_makeMessage());
}

void CaptionView::onDispose() {
    _container.reset();
    _skipButton.reset();
    BaseView::onDispose();
}

}  // namespace scenes::narrative
