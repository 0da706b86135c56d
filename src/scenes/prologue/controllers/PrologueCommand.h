#pragma once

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

// Wires the prologue on INIT and unwires it on FINALIZE.
class PrologueCommand final
    : public narrative::CaptionCommand<PrologueCommand, events::PrologueEvent, models::PrologueModel,
                                       events::PrologueMessageEvent, PrologueMessageCommand,
                                       views::PrologueView, views::PrologueMediator,
                                       views::PrologueMessageView, views::PrologueMessageMediator> {};

}  // namespace scenes::prologue::controllers
