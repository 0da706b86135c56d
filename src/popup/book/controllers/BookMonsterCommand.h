#pragma once

#include "core/BaseCommand.h"

namespace popup::book::controllers {

// A met monster of the book was tapped: its page's pictures are loaded and the page opened.
class BookMonsterCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace popup::book::controllers
