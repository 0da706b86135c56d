/*
 * Copies from a cage record what a field monster needs, so later changes to the record don't reach
 * it.
 */
#include "scenes/cage/models/data/MonsterParam.h"

#include "scenes/cage/models/data/CageMonster.h"

namespace scenes::cage::models::data {

MonsterParam::MonsterParam(const CageMonster& record)
    : type(record.id), level(record.level), exp(record.exp), center(record.center), foot(record.foot) {}

}  // namespace scenes::cage::models::data
