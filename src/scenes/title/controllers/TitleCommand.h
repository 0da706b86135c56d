#pragma once

#include "core/BaseCommand.h"

namespace scenes::title::controllers {

// Sets the title scene up on INIT (the source of the master data, the scene's own rows, the atlas) and
// takes its rows down again on FINALIZE.
class TitleCommand final : public core::BaseCommand {
  public:
    void execute() override;

  private:
    void init();
    void finalize();
};

}  // namespace scenes::title::controllers
