#include "scenes/interlude/views/InterludeMessageMediator.h"

#include "common/tutorial/events/TutorialEvent.h"

namespace scenes::interlude::views {

void InterludeMessageMediator::endChain(const ::models::data::TutorialData* last) {
    // A chain broken off before its completing row still clears the interlude's own mark, or every
    // launch would bring the interlude back.
    const std::string& completion =
        last && last->isComplete() ? last->value : models::InterludeMessageModel::FIRST_ID;
    using common::tutorial::events::TutorialEvent;
    dispatch(TutorialEvent(TutorialEvent::COMPLETE, completion));
    CaptionMessageMediator::endChain(last);
}

}  // namespace scenes::interlude::views
