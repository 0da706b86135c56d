#pragma once

#include "core/BaseCommand.h"

namespace scenes::narrative {

// Wires a picture scene on its INIT (its FINALIZE and its three views' mediators) and takes the wiring
// down again on FINALIZE, after the model has ended the visit. Self is the scene's own command class.
template <class Self, class SceneEvent, class Model, class View, class Mediator, class FieldView,
          class FieldMediator, class SkipButtonView, class SkipButtonMediator>
class PictureCommand {
  public:
    PictureCommand() = delete;

    static void execute(core::BaseCommand& command) {
        if (command.event().type() == SceneEvent::INIT) {
            command.commandMap().template mapEvent<Self, SceneEvent>(SceneEvent::FINALIZE);
            command.mediatorMap().template mapView<View, Mediator>();
            command.mediatorMap().template mapView<FieldView, FieldMediator>();
            command.mediatorMap().template mapView<SkipButtonView, SkipButtonMediator>();
            command.template inject<Model>().init(command.contextView());
        } else if (command.event().type() == SceneEvent::FINALIZE) {
            command.template inject<Model>().dispose(command.contextView());
            command.commandMap().template unmapEvent<Self>(SceneEvent::FINALIZE);
            command.mediatorMap().template unmapView<View>();
            command.mediatorMap().template unmapView<FieldView>();
            command.mediatorMap().template unmapView<SkipButtonView>();
        }
    }
};

}  // namespace scenes::narrative
