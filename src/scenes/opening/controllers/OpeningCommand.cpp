/*
 * Hands the running command to the shared picture scene command, with the opening's event, model,
 * views and mediators filled in as template arguments.
 */
#include "scenes/opening/controllers/OpeningCommand.h"

#include "scenes/narrative/PictureCommand.h"
#include "scenes/opening/events/OpeningEvent.h"
#include "scenes/opening/models/OpeningModel.h"
#include "scenes/opening/views/OpeningFieldMediator.h"
#include "scenes/opening/views/OpeningFieldView.h"
#include "scenes/opening/views/OpeningMediator.h"
#include "scenes/opening/views/OpeningView.h"
#include "scenes/opening/views/SkipButtonMediator.h"
#include "scenes/opening/views/SkipButtonView.h"

namespace scenes::opening::controllers {

void OpeningCommand::execute() {
    // The template tells its arguments apart by position alone: command, event and model come
    // first, then each view directly before its mediator, for the screen, the field and the skip
    // button.
    narrative::PictureCommand<OpeningCommand, events::OpeningEvent, models::OpeningModel, views::OpeningView,
                              views::OpeningMediator, views::OpeningFieldView, views::OpeningFieldMediator,
                              views::SkipButtonView, views::SkipButtonMediator>::execute(*this);
}

}  // namespace scenes::opening::controllers
