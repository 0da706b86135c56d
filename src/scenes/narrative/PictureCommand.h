#pragma once

#include "core/BaseCommand.h"

namespace scenes::narrative {

// Wires a picture scene on its INIT (its FINALIZE and its three views' mediators) and takes the wiring
// down again on FINALIZE, after the model has ended the visit. Self is the scene's own command class.
template <class Self, class SceneEvent, class Model, class View, class Mediator, class FieldView,
          class FieldMediator, class SkipButtonView, class SkipButtonMediator>
class PictureCommand : public core::BaseCommand {
  public:
    void execute() override {
        if (event().type() == SceneEvent::INIT) {
            commandMap().template mapEvent<Self, SceneEvent>(SceneEvent::FINALIZE);
            mediatorMap().template mapView<View, Mediator>();
            mediatorMap().template mapView<FieldView, FieldMediator>();
            mediatorMap().template mapView<SkipButtonView, SkipButtonMediator>();
            inject<Model>().init(contextView());
        } else if (event().type() == SceneEvent::FINALIZE) {
            inject<Model>().dispose(contextView());
            commandMap().template unmapEvent<Self>(SceneEvent::FINALIZE);
            mediatorMap().template unmapView<View>();
            mediatorMap().template unmapView<FieldView>();
            mediatorMap().template unmapView<SkipButtonView>();
        }
    }
};

}  // namespace scenes::narrative
