#pragma once

#include <memory>

#include "common/share/SceneShare.h"
#include "core/BaseMediator.h"
#include "popup/book/views/MonsterView.h"

namespace popup::book::views {

// The monster page: hides the footer while it is open, shares its picture, and closes itself.
class MonsterMediator final : public core::BaseMediator<MonsterView> {
  public:
    void onRegister() override;
    void onRemove() override;

    const common::share::SceneShare& share() const { return *_share; }

  private:
    void shareTo(common::share::SceneShare::Target target);

    std::unique_ptr<common::share::SceneShare> _share;
};

}  // namespace popup::book::views
