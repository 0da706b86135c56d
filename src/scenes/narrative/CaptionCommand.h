#pragma once

#include "core/BaseCommand.h"

namespace scenes::narrative {

// Wires a caption scene on its INIT (its FINALIZE, its NEXT and its two views' mediators) and takes
// the wiring down again on FINALIZE. Self is the scene's own command class.
template <class Self, class SceneEvent, class Model, class MessageEvent, class MessageCommand, class View,
          class Mediator, class MessageView, class MessageMediator>
class CaptionCommand : public core::BaseCommand {
  public:
    void execute() override {
        if (event().type() == SceneEvent::INIT) {
            commandMap().template mapEvent<Self, SceneEvent>(SceneEvent::FINALIZE);
            commandMap().template mapEvent<MessageCommand, MessageEvent>(MessageEvent::NEXT);
            mediatorMap().template mapView<View, Mediator>();
            mediatorMap().template mapView<MessageView, MessageMediator>();
            inject<Model>().init();
        } else if (event().type() == SceneEvent::FINALIZE) {
            inject<Model>().dispose();
            commandMap().template unmapEvent<MessageCommand>(MessageEvent::NEXT);
            commandMap().template unmapEvent<Self>(SceneEvent::FINALIZE);
            mediatorMap().template unmapView<View>();
            mediatorMap().template unmapView<MessageView>();
        }
    }
};

}  // namespace scenes::narrative
