/*
 * Sets the story scene up and takes it down, choosing by the type of the event that ran the
 * command. init() maps the commands and mediators and then lets the model start; finalize()
 * disposes the model and then removes the mappings. The two lists mirror each other, so a mapping
 * added to one needs its counterpart in the other.
 */
#include "scenes/story/controllers/StoryCommand.h"

#include "scenes/story/controllers/StoryClosingCommand.h"
#include "scenes/story/events/StoryClosingEvent.h"
#include "scenes/story/events/StoryEvent.h"
#include "scenes/story/models/StoryModel.h"
#include "scenes/story/views/SkipButtonMediator.h"
#include "scenes/story/views/StoryFieldMediator.h"
#include "scenes/story/views/StoryMediator.h"
#include "scenes/story/views/StoryResultMediator.h"

namespace scenes::story::controllers {

using events::StoryClosingEvent;
using events::StoryEvent;

void StoryCommand::execute() {
    if (event().type() == StoryEvent::INIT) {
        init();
    } else if (event().type() == StoryEvent::FINALIZE) {
        finalize();
    }
}

void StoryCommand::init() {
    // Maps this same class, which is how execute() comes to run again for the other event type.
    commandMap().mapEvent<StoryCommand, StoryEvent>(StoryEvent::FINALIZE);
    commandMap().mapEvent<StoryClosingCommand, StoryClosingEvent>(StoryClosingEvent::COMPLETE);
    mediatorMap().mapView<views::StoryView, views::StoryMediator>();
    mediatorMap().mapView<views::StoryFieldView, views::StoryFieldMediator>();
    mediatorMap().mapView<views::StoryResultView, views::StoryResultMediator>();
    mediatorMap().mapView<views::SkipButtonView, views::SkipButtonMediator>();
    // Comes last because the model adds the skip button to the root at once, and the button's
    // mediator has to be mapped by then.
    inject<models::StoryModel>().init(contextView());
}

void StoryCommand::finalize() {
    // Comes first so that the skip button leaves the root while its view is still mapped.
    inject<models::StoryModel>().dispose(contextView());
    commandMap().unmapEvent<StoryCommand>(StoryEvent::FINALIZE);
    commandMap().unmapEvent<StoryClosingCommand>(StoryClosingEvent::COMPLETE);
    mediatorMap().unmapView<views::StoryView>();
    mediatorMap().unmapView<views::StoryFieldView>();
    mediatorMap().unmapView<views::StoryResultView>();
    mediatorMap().unmapView<views::SkipButtonView>();
}

}  // namespace scenes::story::controllers
