/*
 * Hands the epilogue's events to the command shared by the caption scenes, naming the epilogue's
 * own classes for it to work with.
 */
#include "scenes/epilogue/controllers/EpilogueCommand.h"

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

void EpilogueCommand::execute() {
    // The type arguments are matched by position, so keep their order. They pair the screen and
    // its captions with their mediators, and the message event with its command.
    narrative::CaptionCommand<EpilogueCommand, events::EpilogueEvent, models::EpilogueModel,
                              events::EpilogueMessageEvent, EpilogueMessageCommand, views::EpilogueView,
                              views::EpilogueMediator, views::EpilogueMessageView,
                              views::EpilogueMessageMediator>::execute(*this);
}

}  // namespace scenes::epilogue::controllers
