/*
 * Copies a monster's row into its field numbers; a negative hp counts as 0, so current and maximum
 * hit points start equal.
 */
#include "scenes/home/models/data/EnemyParam.h"

#include "models/data/MonsterData.h"

namespace scenes::home::models::data {

EnemyParam::EnemyParam(const ::models::data::MonsterData& row, double capture)
    : _type(row.id),
      _currentHp(std::max(row.hp, 0)),
      _maxHp(std::max(row.hp, 0)),
      _atk(row.atk),
      _exp(row.exp),
      _gold(row.gold),
      _center(row.center),
      _foot(row.foot),
      _capture(capture) {}

}  // namespace scenes::home::models::data
