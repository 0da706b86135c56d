/*
 * Copies a monster row into a cage record and counts what is added to it.
 */
#include "scenes/cage/models/data/CageMonster.h"

#include "common/util/SafeInt.h"
#include "models/data/MonsterData.h"

namespace scenes::cage::models::data {

CageMonster::CageMonster(const ::models::data::MonsterData& monster)
    : id(monster.id),
      name(monster.name),
      rarity(monster.rarity),
      attr(monster.attr),
      hp(monster.hp),
      atk(monster.atk),
      center(monster.center),
      foot(monster.foot) {}

// A record restored with `num` 5 has `exp` 0; after `add(2)` they are 7 and 2.
void CageMonster::add(std::int64_t value) {
    num = common::util::SafeInt::add(num, value);
    exp = common::util::SafeInt::add(exp, value);
}

}  // namespace scenes::cage::models::data
