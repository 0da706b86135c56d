#pragma once

#include "core/BaseCommand.h"

namespace scenes::story::controllers {

// Wires the story scene and starts its loading on INIT; takes the skip button away and unwires the
// scene on FINALIZE.
class StoryCommand final : public core::BaseCommand {
  public:
    void execute() override;

  private:
    void init();
    void finalize();
};

}  // namespace scenes::story::controllers
