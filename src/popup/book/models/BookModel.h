#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "models/data/MonsterData.h"
#include "models/data/StoryData.h"
#include "popup/book/models/BookMenu.h"

namespace platform {
class DisplayObjectContainer;
class LocalStore;
}  // namespace platform

namespace popup::book::views {
class BookView;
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
    // Every monster row and every story row, in master-data order.
    std::deque<::models::data::MonsterData>& enemyList() const;
    std::deque<::models::data::StoryData>& storyList() const;
    // The cells of the book's monster grid: the rows with a grid place, by place.
    std::vector<const ::models::data::MonsterData*> getCapturableMonsterList() const;

    // Loads the book's atlases, then adds a new book window to `container`.
    void openPopup(const std::shared_ptr<platform::DisplayObjectContainer>& container);
    // Takes the window away and lets go of the atlases, the monster pages' too.
    void closePopup();
    // Loads the pictures of a monster's page, then asks the book to show it.
    void readyMonster(const ::models::data::MonsterData& data);
    // The open book window, or none.
    const std::shared_ptr<views::BookView>& view() const { return _view; }

    // The current tab; kept from one opening of the book to the next.
    const BookMenu& menu() const { return *_menu; }
    void changeMenu(const BookMenu& menu);

  protected:
    void onAttached() override;

  private:
    platform::LocalStore* _so = nullptr;
    const BookMenu* _menu = &BookMenu::MONSTER;
    std::shared_ptr<views::BookView> _view;
    std::weak_ptr<platform::DisplayObjectContainer> _container;
};

}  // namespace popup::book::models
