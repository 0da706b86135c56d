#pragma once

#include "scenes/interlude/controllers/InterludeMessageCommand.h"
#include "scenes/interlude/events/InterludeEvent.h"
#include "scenes/interlude/events/InterludeMessageEvent.h"
#include "scenes/interlude/models/InterludeModel.h"
#include "scenes/interlude/views/InterludeMediator.h"
#include "scenes/interlude/views/InterludeMessageMediator.h"
#include "scenes/interlude/views/InterludeMessageView.h"
#include "scenes/interlude/views/InterludeView.h"
#include "scenes/narrative/CaptionCommand.h"

namespace scenes::interlude::controllers {

// Wires the interlude on INIT and unwires it on FINALIZE.
class InterludeCommand final
    : public narrative::CaptionCommand<InterludeCommand, events::InterludeEvent, models::InterludeModel,
                                       events::InterludeMessageEvent, InterludeMessageCommand,
                                       views::InterludeView, views::InterludeMediator,
                                       views::InterludeMessageView, views::InterludeMessageMediator> {};

}  // namespace scenes::interlude::controllers
