#pragma once

#include <vector>

#include "popup/book/views/BaseListView.h"

namespace models::data {
struct MonsterData;
}

namespace popup::book::views {

// The monster grid: a cell for every monster with a place in the book, four to a row.
class MonsterListView final : public BaseListView {
  public:
    void createList(const std::vector<const ::models::data::MonsterData*>& list);
};

}  // namespace popup::book::views
