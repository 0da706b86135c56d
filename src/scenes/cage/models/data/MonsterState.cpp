/*
 * Defines the shared state instances; `Monster` points at them and picks its tick's work by
 * comparing addresses.
 */
#include "scenes/cage/models/data/MonsterState.h"

namespace scenes::cage::models::data {

const MonsterState MonsterState::WAIT("wait");
const MonsterState MonsterState::WALK("walk");
const MonsterState MonsterState::JUMP("jump");
const MonsterState MonsterState::TWEET("tweet");
const MonsterState MonsterState::QUIET("quiet");

}  // namespace scenes::cage::models::data
