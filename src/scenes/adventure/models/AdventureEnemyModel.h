#pragma once

#include <memory>
#include <vector>

#include "core/BaseModel.h"
#include "scenes/adventure/events/EnemyEvent.h"
#include "scenes/adventure/models/FieldObjectList.h"
#include "scenes/adventure/models/data/Enemy.h"

namespace models::data {
struct MonsterData;
}

namespace scenes::adventure::models {

// The enemies of an expedition's run: each monster of the catch walks on at its tick of the schedule,
// in draw order, is stepped every tick and leaves once it has flown off the field. The field view hears
// of new and gone enemies by one reused CREATE and one reused REMOVE notice per tick.
class AdventureEnemyModel final : public core::BaseModel {
  public:
    using EnemyList = FieldObjectList<data::Enemy, events::EnemyEvent>::List;

    // A new run over the drawn catch with W attack passes; the previous run's enemies are disposed.
    void initialize(std::vector<const ::models::data::MonsterData*> monsterList, int waveNum);
    // The run's tick `frame`: makes the enemies due, steps every enemy, then sends the notices.
    void update(int frame);

    // The enemies on the field, larger y first and, at equal y, larger x first (sorted at the end of
    // every update, so that reading it changes nothing).
    const EnemyList& enemyList() const { return _enemies.list(); }
    // The enemies made, or gone, in this tick: valid while its notice is handled.
    const std::vector<data::Enemy*>& createEnemyList() const { return _enemies.created(); }
    const EnemyList& removeEnemyList() const { return _enemies.removed(); }
    int countDefeat() const { return _countDefeat; }

  private:
    bool isCreationTick(int frame) const;
    void createEnemy();
    void onDefeated(const std::string& code);
    void sortEnemyList();

    std::vector<const ::models::data::MonsterData*> _monsterList;
    int _waveNum = 0;
    std::size_t _monsterIndex = 0;
    int _countDefeat = 0;
    int _enemyId = 0;
    FieldObjectList<data::Enemy, events::EnemyEvent> _enemies;
};

}  // namespace scenes::adventure::models
