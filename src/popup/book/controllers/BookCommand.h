#pragma once

#include "core/BaseCommand.h"

namespace popup::book::controllers {

// Wires the book window for the time it is open and opens it (OPEN); closes it and takes its wiring
// away again (CLOSE).
class BookCommand final : public core::BaseCommand {
  public:
    void execute() override;

  private:
    void open();
    void close();
};

}  // namespace popup::book::controllers
