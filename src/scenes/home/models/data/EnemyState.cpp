/*
 * Defines the single shared object of each state; copies are deleted, so states can be told apart
 * by address. Only defeated and captured are not saved.
 */
#include "scenes/home/models/data/EnemyState.h"

namespace scenes::home::models::data {

const EnemyState EnemyState::APPEAR{"appear", true};
const EnemyState EnemyState::WAIT{"wait", true};
const EnemyState EnemyState::DAMAGED{"damaged", true};
const EnemyState EnemyState::RESERVED{"reserved", true};
const EnemyState EnemyState::DEFEATED{"defeated", false};
const EnemyState EnemyState::CAPTURED{"captured", false};
const EnemyState EnemyState::INVOLVED{"involved", true};

}  // namespace scenes::home::models::data
