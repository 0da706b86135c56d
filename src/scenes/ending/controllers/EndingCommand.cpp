/*
 * Hands the ending's events to the command shared by the picture scenes, naming the ending's own
 * classes for it to work with.
 */
#include "scenes/ending/controllers/EndingCommand.h"

#include "scenes/ending/events/EndingEvent.h"
#include "scenes/ending/models/EndingModel.h"
#include "scenes/ending/views/EndingFieldMediator.h"
#include "scenes/ending/views/EndingFieldView.h"
#include "scenes/ending/views/EndingMediator.h"
#include "scenes/ending/views/EndingView.h"
#include "scenes/ending/views/SkipButtonMediator.h"
#include "scenes/ending/views/SkipButtonView.h"
#include "scenes/narrative/PictureCommand.h"

namespace scenes::ending::controllers {

void EndingCommand::execute() {
    // The type arguments are matched by position, so keep their order when changing one; *this
    // lends the shared code the running command.
    narrative::PictureCommand<EndingCommand, events::EndingEvent, models::EndingModel, views::EndingView,
                              views::EndingMediator, views::EndingFieldView, views::EndingFieldMediator,
                              views::SkipButtonView, views::SkipButtonMediator>::execute(*this);
}

}  // namespace scenes::ending::controllers
