#pragma once

#include "core/BaseCommand.h"

namespace scenes::epilogue::controllers {

// Wires the epilogue on INIT and unwires it on FINALIZE.
class EpilogueCommand final : public core::BaseCommand {
  public:
    void execute() override;
};

}  // namespace scenes::epilogue::controllers
