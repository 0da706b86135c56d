#pragma once

#include <vector>

#include "popup/book/views/BaseListView.h"

namespace models::data {
struct AchievementData;
}

namespace popup::book::views {

// The achievement list: the rewards waiting to be claimed, then the locked rows, then the claimed ones.
class AchievementListView final : public BaseListView {
  public:
    void createList(const std::vector<const ::models::data::AchievementData*>& list);
    void clearList() { _container->removeItems(); }
};

}  // namespace popup::book::views
