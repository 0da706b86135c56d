/*
 * Maps an effect kind to a new object by comparing addresses, so only the static kinds themselves
 * match. The caller owns the result and must initialise it.
 */
#include "scenes/adventure/models/factory/EffectFactory.h"

#include "scenes/adventure/models/data/ChargeEffect.h"
#include "scenes/adventure/models/data/EffectType.h"
#include "scenes/adventure/models/data/MaxPowerEffect.h"
#include "scenes/adventure/models/data/SlashEffect.h"

namespace scenes::adventure::models::factory {

using data::EffectType;

std::unique_ptr<data::Effect> EffectFactory::create(const EffectType& type) {
    if (&type == &EffectType::SLASH) return std::make_unique<data::SlashEffect>();
    if (&type == &EffectType::CHARGE) return std::make_unique<data::ChargeEffect>();
    if (&type == &EffectType::MAXPOWER) return std::make_unique<data::MaxPowerEffect>();
    // A caller has to check for this before using the effect.
    return nullptr;
}

}  // namespace scenes::adventure::models::factory
