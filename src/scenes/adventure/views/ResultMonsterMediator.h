#pragma once

#include "core/BaseMediator.h"
#include "scenes/adventure/views/ResultMonsterView.h"

namespace scenes::adventure::views {

// Marks a result cell NEW when its kind was new to the book on this expedition.
class ResultMonsterMediator final : public core::BaseMediator<ResultMonsterView> {
  public:
    void onRegister() override;
};

}  // namespace scenes::adventure::views
