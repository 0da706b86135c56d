/*
 * Chooses the effect class by the address of the shared kind object, so an equal-looking copy
 * would not match; callers must handle null.
 */
#include "scenes/home/models/factory/EffectFactory.h"

#include "IllegalOperationError.h"
#include "scenes/home/models/data/SlashEffect.h"

namespace scenes::home::models::factory {

// Throws on construction, which leaves the static `create` as the only use.
EffectFactory::EffectFactory() {
    throw IllegalOperationError("EffectFactory is static class");
}

std::unique_ptr<data::Effect> EffectFactory::create(const data::EffectType& type) {
    if (&type == &data::EffectType::SLASH) return std::make_unique<data::SlashEffect>();
    return nullptr;
}

}  // namespace scenes::home::models::factory
