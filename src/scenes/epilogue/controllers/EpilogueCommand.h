#pragma once

#include "scenes/epilogue/controllers/EpilogueMessageCommand.h"
#include "scenes/epilogue/events/EpilogueEvent.h"
#include "scenes/epilogue/events/EpilogueMessageEvent.h"
#include "scenes/epilogue/models/EpilogueModel.h"
#include "scenes/epilogue/views/EpilogueMediator.h"
#include "scenes/epilogue/views/EpilogueMessageMediator.h"
#include "scenes/epilogue/views/EpilogueMessageView.h"
#include "scenes/epilogue/views/EpilogueView.h"
#include "scenes/narrative/CaptionCommand.h"

namespace scenes::epilogue::controllers {

// Wires the epilogue on INIT and unwires it on FINALIZE.
class EpilogueCommand final
    : public narrative::CaptionCommand<EpilogueCommand, events::EpilogueEvent, models::EpilogueModel,
                                       events::EpilogueMessageEvent, EpilogueMessageCommand,
                                       views::EpilogueView, views::EpilogueMediator,
                                       views::EpilogueMessageView, views::EpilogueMessageMediator> {};

}  // namespace scenes::epilogue::controllers
