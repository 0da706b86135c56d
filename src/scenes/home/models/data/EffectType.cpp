/*
 * Defines the one slash kind, shared by reference since copying is deleted.
 */
#include "scenes/home/models/data/EffectType.h"

namespace scenes::home::models::data {

const EffectType EffectType::SLASH{"slash"};

}  // namespace scenes::home::models::data
