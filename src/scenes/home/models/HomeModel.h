#pragma once

#include <string>
#include <vector>

#include "core/BaseModel.h"
#include "platform/geom/Point.h"
#include "scenes/home/models/EnemyModel.h"
#include "scenes/home/models/TargetQueue.h"

namespace models::data {
struct FieldData;
}
namespace platform {
class LocalStore;
}

namespace scenes::home::models {

namespace data {
class Enemy;
class Movable;
}  // namespace data

// The facade of the home field and the owner of the store "home": it loads the scene, rebuilds and steps
// the models of every kind of field object, keeps the queue of swiped monsters and hands the renderer
// the field objects in depth order. The store holds the monsters caught on each field, the field last
// shown, and the monsters and refill times the field is rebuilt from on its next visit.
class HomeModel final : public core::BaseModel {
  public:
    // The field id written when no field is current; it names no row of the field table.
    static inline const std::string NO_FIELD_ID = "10001";
    // The rolling attack looks for the boss at this point.
    static constexpr platform::Point BOSS_POINT{200, 480};

    // Puts the stored capture counts on the field rows and takes the field last shown.
    void restoreData();
    // Writes the store, once the field has been shown in this run (before that, a save would replace
    // the stored monsters of the last visit by nothing).
    void saveData();
    // Loads the scene's atlases, then reports the scene ready.
    void init();
    // A new visit: every kind model is rebuilt, the monsters from the store.
    void reset();
    // The visit ends: lets go of the scene's atlases but "home", "chara" and "story", which the gate,
    // the book, the cage and the expedition draw from without loading them. The kind models keep their
    // objects until the next visit's reset.
    void dispose();
    // One tick of the field: hero, monsters, gold bags, meat, boss, cage, effects.
    void update();
    // Every live field object, lower on the screen first (the renderer sends each to the back in turn).
    // The list is rebuilt by each call and read until the next.
    const std::vector<data::Movable*>& getMovableList();

    void startSwipeField(const platform::Point& finger) { updateSwipeField(finger); }
    void updateSwipeField(const platform::Point& finger);
    void completeSwipeField(const platform::Point& finger);
    // The oldest queued monster that is still the one queued and still standing; none when the queue
    // runs out. Entries that fail are dropped.
    data::Enemy* getNextAttackTarget();
    void countDefeat();
    void startPlayerRollingAttack();
    void startFever();
    void carnageEnemy();
    void refreshEnemy();
    // Forgets the saved monsters and refill times, so the next visit fills the field anew.
    void resetEnemy();
    // Moves to the field of the player's current level row.
    void changeField();

    // The current field, or none.
    ::models::data::FieldData* field() const { return _field; }
    std::size_t queuedCount() const { return _queue.size(); }

  protected:
    void onAttached() override;

  private:
    void reportReady() const;

    platform::LocalStore* _so = nullptr;
    ::models::data::FieldData* _field = nullptr;
    bool _isReset = false;
    // Set by resetEnemy until the next visit: saves then leave the emptied lists alone.
    bool _isEnemyForgotten = false;
    // Saved monsters whose code the master data lacks: left off the field, written back by each save.
    std::vector<EnemyModel::SavedEnemy> _carriedEnemies;
    TargetQueue _queue;
    std::vector<data::Movable*> _movables;
};

}  // namespace scenes::home::models
