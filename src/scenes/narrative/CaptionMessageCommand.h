#pragma once

#include "core/BaseCommand.h"

namespace scenes::narrative {

// Moves a caption scene on to its next row when the shown caption has faded out (its NEXT).
template <class MessageModel>
class CaptionMessageCommand : public core::BaseCommand {
  public:
    void execute() override { inject<MessageModel>().nextMessage(); }
};

}  // namespace scenes::narrative
