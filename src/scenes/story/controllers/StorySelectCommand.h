#pragma once

#include "core/BaseCommand.h"

namespace scenes::story::controllers {

// Chooses the story the story scene plays next (SELECT), or marks a story cleared (UNLOCK).
class StorySelectCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::story::controllers
