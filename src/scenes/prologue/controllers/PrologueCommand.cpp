/*
 * Hands the running command to the shared caption scene command, with the prologue's types filled
 * in. The captions have an event and a command of their own, apart from the event that starts and
 * ends the scene.
 */
#include "scenes/prologue/controllers/PrologueCommand.h"

#include "scenes/narrative/CaptionCommand.h"
#include "scenes/prologue/controllers/PrologueMessageCommand.h"
#include "scenes/prologue/events/PrologueEvent.h"
#include "scenes/prologue/events/PrologueMessageEvent.h"
#include "scenes/prologue/models/PrologueModel.h"
#include "scenes/prologue/views/PrologueMediator.h"
#include "scenes/prologue/views/PrologueMessageMediator.h"
#include "scenes/prologue/views/PrologueMessageView.h"
#include "scenes/prologue/views/PrologueView.h"

namespace scenes::prologue::controllers {

void PrologueCommand::execute() {
    // Position alone gives each argument its role: the message event stands directly before its
    // command, and each view directly before its mediator.
    narrative::CaptionCommand<PrologueCommand, events::PrologueEvent, models::PrologueModel,
                              events::PrologueMessageEvent, PrologueMessageCommand, views::PrologueView,
                              views::PrologueMediator, views::PrologueMessageView,
                              views::PrologueMessageMediator>::execute(*this);
}

}  // namespace scenes::prologue::controllers
