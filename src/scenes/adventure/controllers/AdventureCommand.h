#pragma once

#include "core/BaseCommand.h"

namespace scenes::adventure::controllers {

// Sets the expedition scene up on INIT (its own events and views, then the loading) and takes all of it
// down again on FINALIZE.
class AdventureCommand final : public core::BaseCommand {
  public:
    void execute() override;

  private:
    void init();
    void finalize();
};

}  // namespace scenes::adventure::controllers
