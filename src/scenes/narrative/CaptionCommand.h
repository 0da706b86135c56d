#pragma once

#include "core/BaseCommand.h"

namespace scenes::narrative {

// Wires a caption scene on its INIT (its FINALIZE, its NEXT and its two views' mediators) and takes
// the wiring down again on FINALIZE. Self is the scene's own command class.
template <class Self, class SceneEvent, class Model, class MessageEvent, class MessageCommand, class View,
          class Mediator, class MessageView, class MessageMediator>
class CaptionCommand {
  public:
    CaptionCommand() = delete;

    static void execute(core::BaseCommand& command) {
        if (command.event().type() == SceneEvent::INIT) {
            command.commandMap().template mapEvent<Self, SceneEvent>(SceneEvent::FINALIZE);
            command.commandMap().template mapEvent<MessageCommand, MessageEvent>(MessageEvent::NEXT);
            command.mediatorMap().template mapView<View, Mediator>();
            command.mediatorMap().template mapView<MessageView, MessageMediator>();
            command.template inject<Model>().init();
        } else if (command.event().type() == SceneEvent::FINALIZE) {
            command.template inject<Model>().dispose();
            command.commandMap().template unmapEvent<MessageCommand>(MessageEvent::NEXT);
            command.commandMap().template unmapEvent<Self>(SceneEvent::FINALIZE);
            command.mediatorMap().template unmapView<View>();
            command.mediatorMap().template unmapView<MessageView>();
        }
    }
};

}  // namespace scenes::narrative
