#pragma once

#include "core/BaseCommand.h"

namespace popup::book::controllers {

// BookRegisterEvent ENEMY: records monsters in the book.
class BookRegisterCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace popup::book::controllers
