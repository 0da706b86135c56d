#pragma once

#include "scenes/interlude/events/InterludeMessageEvent.h"
#include "scenes/interlude/models/InterludeMessageModel.h"
#include "scenes/narrative/CaptionMessageMediator.h"

namespace scenes::interlude::views {

// Runs the interlude's captions; their end records the last row's completion id, which clears the
// mark that brings the interlude on.
class InterludeMessageMediator final
    : public narrative::CaptionMessageMediator<models::InterludeMessageModel, events::InterludeMessageEvent> {
  protected:
    void endChain(const ::models::data::TutorialData* last) override;
};

}  // namespace scenes::interlude::views
