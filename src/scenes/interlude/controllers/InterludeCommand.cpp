/*
 * Runs the interlude by handing this command to the shared CaptionCommand template, which is
 * filled in with the interlude's own types; no other logic lives here.
 */
#include "scenes/interlude/controllers/InterludeCommand.h"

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

void InterludeCommand::execute() {
    // The arguments are matched by position: this command, its event and model, the message's
    // event and command, then each view followed by its mediator.
    narrative::CaptionCommand<InterludeCommand, events::InterludeEvent, models::InterludeModel,
                              events::InterludeMessageEvent, InterludeMessageCommand, views::InterludeView,
                              views::InterludeMediator, views::InterludeMessageView,
                              views::InterludeMessageMediator>::execute(*this);
}

}  // namespace scenes::interlude::controllers
