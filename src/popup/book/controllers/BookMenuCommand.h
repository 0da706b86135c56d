#pragma once

#include "core/BaseCommand.h"

namespace popup::book::controllers {

// A tab of the book was tapped: it becomes the current tab.
class BookMenuCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace popup::book::controllers
