#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "popup/book/models/BookMenu.h"

namespace models::data {
struct MonsterData;
}

namespace platform {
class LocalStore;
}

namespace popup::book::models {

// The monster book's record (store "book"): how often each monster was registered and whether it is
// seen, and which stories are cleared. Both live on the master-data rows; this model stores them.
class BookModel final : public core::BaseModel {
  public:
    void restoreData();
    void saveData();

    // Records `num` registrations of a monster; the first one marks it seen and counts for the
    // "enemybook" achievements.
    void registerEnemy(const std::string& id, std::int64_t num, bool isReflect);

    int getEnemyUnlockNum() const;
    int getStoryUnlockNum() const;
    // The cells of the book's monster grid: the rows with a grid place, by place.
    std::vector<const ::models::data::MonsterData*> getCapturableMonsterList() const;

    // The current tab; kept from one opening of the book to the next.
    const BookMenu& menu() const { return *_menu; }
    void changeMenu(const BookMenu& menu);

  protected:
    void onAttached() override;

  private:
    platform::LocalStore* _so = nullptr;
    const BookMenu* _menu = &BookMenu::MONSTER;
};

}  // namespace popup::book::models
